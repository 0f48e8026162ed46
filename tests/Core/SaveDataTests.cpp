/*
 * Checks how a player's save survives storage and repair. Stored JSON goes through FromJson into
 * SaveData, then either straight back through ToJson or through EnsureDefaults, which mends the
 * object in place and can refill charges when it is given an economy. The tests share no state.
 * The last one reads a save against a piece catalog.
 */
#include "Base/Json.h"
#include "Core/SaveData.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::ElementsAre;

TEST(SaveData, KeepsItsFileFormat)
{
    // Neighbouring values differ, so a swapped or dropped field shows in the result. TotalScore is
    // 9000000000, more than a 32-bit integer can hold, so it needs a wider type.
    const std::string stored =
        R"({"SchemaVersion":11,"BestScore":1,"Coins":2,"RemoveCharges":4,"RerollCharges":5,"EquippedThemeId":"a",)"
        R"("UnlockedThemeIds":["b"],"EquippedCreatureSkinId":"c","UnlockedCreatureSkinIds":["d"],)"
        R"("RewardedUnlockProgress":[{"ContentId":"e","CompletedViews":6}],)"
        R"("PieceProgress":[{"PieceId":"f","TimesCreated":7}],"ClaimedAchievementIds":["g"],)"
        R"("Lifetime":{"TotalMerges":8,"TotalAwakenings":9,"BestAwakeningsInRun":10,"FastestAwakeningDrops":11,)"
        R"("HighestLevel":12,"BestCombo":13,"RunsPlayed":14,"RemoveBoostersUsed":15,"RerollBoostersUsed":16,)"
        R"("RemoveBoostersPurchased":17,"RerollBoostersPurchased":18,"CoinsEarnedFromRuns":19,)"
        R"("CoinsEarnedFromMissions":20,"CoinsEarnedFromDaily":21,"CoinsEarnedFromLoginRewards":22,)"
        R"("CoinsEarnedFromAchievements":23,"CoinsEarnedOther":24,"CoinsSpentOnBoosters":25,"TotalScore":9000000000},)"
        R"("LastDailyCompletedDate":"h","LastDailyClaimedDate":"i","DailyProgressDate":"j","DailyBestScore":26,)"
        R"("DailyBestValue":27,"LastLoginClaimDate":"k","LastLoginThemeClaimDate":"l","LoginDayIndex":3,)"
        R"("TutorialCompleted":true,"Settings":{"SoundEnabled":false,"HapticsEnabled":true},)"
        R"("Profile":{"LocalPlayerId":"m","DisplayName":"n","AvatarPieceId":"o"},)"
        R"("RunHistory":[{"RunId":"p","Mode":2,"Score":28,"HighestLevel":29,"MergeCount":30,"AwakeningCount":31,)"
        R"("DropCount":32,"BestCombo":33,"DurationSeconds":34,"CompletedAtLocal":"q"}],)"
        R"("Wallet":{"WalletAddress":"r","SessionToken":"","SessionExpiresAtUtc":"s","HasCloudProfile":true,)"
        R"("SubmittedRunIds":["t"]}})";
    // The texts are compared whole, so the order of the keys counts as well as their names and
    // values.
    EXPECT_EQ(ToJson(FromJson<SaveData>(stored)), stored);
}

TEST(SaveData, RepairsWhatIsBlankOrOutOfRange)
{
    auto save = FromJson<SaveData>(R"({"EquippedThemeId": "  ", "UnlockedThemeIds": ["Default"], "LoginDayIndex": -2,
        "EquippedCreatureSkinId": "unknown", "UnlockedCreatureSkinIds": [], "RunHistory": [{"DurationSeconds": -3}],
        "Profile": {"AvatarPieceId": ""}})");
    save.EnsureDefaults(nullptr);
    EXPECT_EQ(save.EquippedThemeId, "default");
    // Ids are compared with their case: "Default" does not count as "default", so it stays and the
    // other is added after it.
    EXPECT_THAT(save.UnlockedThemeIds, ElementsAre("Default", "default"));
    // An equipped id that is not blank is kept, even when the unlocked list lacks it.
    EXPECT_EQ(save.EquippedCreatureSkinId, "unknown");
    EXPECT_THAT(save.UnlockedCreatureSkinIds, ElementsAre("competitive"));
    // -2 + 7 = 5: the index comes back round a cycle of seven, where a clamp at zero would give 0.
    EXPECT_EQ(save.LoginDayIndex, 5);
    EXPECT_EQ(save.RunHistory[0].DurationSeconds, 1);
    EXPECT_THAT(save.Profile.LocalPlayerId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(save.Profile.DisplayName, testing::MatchesRegex("GUEST [0-9A-F]{4}"));
    EXPECT_EQ(save.Profile.AvatarPieceId, "blob_01");
    EXPECT_EQ(PlayerProfileData{"abc"}.GuestName(), "GUEST 0001");
}

TEST(SaveData, RefillsChargesOnlyForABeginnerWithNone)
{
    const EconomyConfigSO economy;
    // Coins do not stop the refill, but a single charge of the other kind, a best score or one
    // finished run does.
    const struct {
        SaveData save;
        int removeCharges;
    } cases[] = {
        {{.Coins = 50, .RemoveCharges = 0, .RerollCharges = 0}, 3},
        {{.RemoveCharges = 0, .RerollCharges = 1}, 0},
        {{.BestScore = 1, .RemoveCharges = 0, .RerollCharges = 0}, 0},
        {{.RemoveCharges = 0, .RerollCharges = 0, .Lifetime = {.RunsPlayed = 1}}, 0},
    };
    // Each case is copied because the array is const and EnsureDefaults changes the save.
    for (auto [save, removeCharges] : cases) {
        save.EnsureDefaults(&economy);
        EXPECT_EQ(save.RemoveCharges, removeCharges);
    }
}

TEST(SaveData, CountsOnlyKnownCreatedCreaturesAsDiscovered)
{
    const PieceCatalogSO catalog({{.Id = "two", .Level = 2}, {.Id = "five", .Level = 5}});
    // "five" was created 0 times and "retired" is not in the catalog, which leaves "two" with its
    // level 2.
    const SaveData save{.PieceProgress = {{"five", 0}, {"retired", 9}, {"two", 1}}};
    EXPECT_EQ(save.HighestDiscoveredLevel(catalog), 2);
    EXPECT_EQ(SaveData().HighestDiscoveredLevel(catalog), 0);
}

} // namespace
} // namespace Vesperloom
