/*
 * Repairs, queries and archives the player's saved record. SaveData::EnsureDefaults works on the
 * whole record in place and hands the profile to its own repair step. The look-ups search plain
 * vectors, and the GetOrCreate pair adds an entry the first time an id is asked for. A Fields
 * method passes its struct's members to a JsonArchive under fixed names, and the nested structs
 * and lists go through SaveData::Fields in the same way.
 */
#include "Core/SaveData.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

namespace {

// Takes the owned list and the equipped id by reference and mends both. An equipped id that is not
// blank is kept as it stands; it is not looked up in the owned list.
void EnsureOwnedAndEquipped(std::vector<std::string>& owned, std::string& equipped, std::string_view defaultId)
{
    AddId(owned, defaultId);
    if (IsBlank(equipped))
        equipped = defaultId;
}

} // namespace

// Sums the six CoinsEarned tallies; CoinsSpentOnBoosters is not subtracted, so this is income and
// not a balance. A new source of coins needs its own entry in this list to be counted.
std::int64_t LifetimeStatsData::TotalTrackedCoinsEarned() const
{
    std::int64_t total = 0;
    // The adding goes through SaturatingAdd because a plain signed sum that overflows is undefined
    // behaviour in C++.
    for (const auto tally : {CoinsEarnedFromRuns, CoinsEarnedFromMissions, CoinsEarnedFromDaily,
                             CoinsEarnedFromLoginRewards, CoinsEarnedFromAchievements, CoinsEarnedOther})
        total = SaturatingAdd(total, tally);
    return total;
}

// Builds the name from the last four characters of LocalPlayerId in upper case: an id ending in
// "9f3c" gives "GUEST 9F3C". An id of fewer than four characters gives "GUEST 0001".
std::string PlayerProfileData::GuestName() const
{
    constexpr std::size_t SuffixLength = 4;
    // Decoded first so that four whole characters are counted and cut, not four bytes, which could
    // split a multi-byte character.
    const std::u32string id = DecodeUtf8(LocalPlayerId);
    return "GUEST " + (id.size() < SuffixLength ? "0001" : ToUpper(EncodeUtf8(id.substr(id.size() - SuffixLength))));
}

void PlayerProfileData::EnsureDefaults()
{
    // The id must be settled before the name, because GuestName reads its last characters. Values
    // that are not blank are left alone, so a second call changes nothing.
    if (IsBlank(LocalPlayerId))
        LocalPlayerId = NewGuid();
    if (IsBlank(DisplayName))
        DisplayName = GuestName();
    if (IsBlank(AvatarPieceId))
        AvatarPieceId = DefaultAvatarPieceId;
}

void SaveData::EnsureDefaults(const EconomyConfigSO* economy)
{
    // The stored number is overwritten, so code that needs to know which schema a save came from
    // must read it before this call.
    SchemaVersion = CurrentSchemaVersion;
    LoginDayIndex = LoginCyclePosition();
    Profile.EnsureDefaults();
    // Raises a zero or negative duration to one second, so a reader can divide by it.
    for (auto& run : RunHistory)
        run.DurationSeconds = std::max(1, run.DurationSeconds);
    EnsureOwnedAndEquipped(UnlockedThemeIds, EquippedThemeId, ThemeCatalogSO::DefaultId);
    EnsureOwnedAndEquipped(UnlockedCreatureSkinIds, EquippedCreatureSkinId, CreatureSkinCatalogSO::DefaultId);

    // Both signs must be absent: a best score or a counted run is enough to end beginner status.
    const bool isBeginner = BestScore == 0 && Lifetime.RunsPlayed == 0;
    // The grant needs both charge counts at zero, so a beginner with 0 and 2 keeps those numbers.
    // A null economy skips the grant and leaves the other repairs in force.
    if (economy && isBeginner && RemoveCharges == 0 && RerollCharges == 0) {
        RemoveCharges = economy->StartingRemoveCharges;
        RerollCharges = economy->StartingRerollCharges;
    }
}

RewardedUnlockProgressData& SaveData::GetOrCreateRewardedProgress(std::string_view contentId)
{
    auto* progress = FindBy(RewardedUnlockProgress, &RewardedUnlockProgressData::ContentId, contentId);
    // Only the id is passed, so a new entry takes CompletedViews = 0 from its member default.
    // Growing the vector can move its elements, which ends earlier references into it.
    return progress ? *progress : RewardedUnlockProgress.emplace_back(std::string(contentId));
}

PieceProgressData& SaveData::GetOrCreatePieceProgress(std::string_view pieceId)
{
    auto* progress = FindBy(PieceProgress, &PieceProgressData::PieceId, pieceId);
    // A new entry starts with TimesCreated = 0, so asking for progress does not by itself make a
    // piece discovered.
    return progress ? *progress : PieceProgress.emplace_back(std::string(pieceId));
}

// An entry alone is not enough; its count must be above 0, since GetOrCreatePieceProgress can
// leave entries at zero.
bool SaveData::IsDiscovered(std::string_view pieceId) const
{
    return std::ranges::any_of(PieceProgress, [&](const PieceProgressData& progress) {
        return progress.PieceId == pieceId && progress.TimesCreated > 0;
    });
}

int SaveData::LoginCyclePosition() const
{
    // In C++ the remainder of a negative number is negative or zero, so the cycle length is added
    // before the second remainder: -1 gives -1, then 6, then 6, while 9 gives 2, then 9, then 2.
    return (LoginDayIndex % LoginCycleDays + LoginCycleDays) % LoginCycleDays;
}

int SaveData::HighestDiscoveredLevel(const PieceCatalogSO& catalog) const
{
    int highest = 0;
    for (const auto& progress : PieceProgress) {
        // A saved id that the catalog no longer knows gives null and is skipped, so it cannot
        // raise the result.
        const auto* piece = catalog.GetById(progress.PieceId);
        if (piece && progress.TimesCreated > 0)
            highest = std::max(highest, piece->Level);
    }
    return highest;
}

void PieceProgressData::Fields(JsonArchive& field)
{
    // The quoted names here and in the other Fields methods are the JSON keys. Renaming one
    // separates the member from values already stored under the old key.
    field("PieceId", PieceId);
    field("TimesCreated", TimesCreated);
}

void RewardedUnlockProgressData::Fields(JsonArchive& field)
{
    field("ContentId", ContentId);
    field("CompletedViews", CompletedViews);
}

void LifetimeStatsData::Fields(JsonArchive& field)
{
    field("TotalMerges", TotalMerges);
    field("TotalAwakenings", TotalAwakenings);
    field("BestAwakeningsInRun", BestAwakeningsInRun);
    field("FastestAwakeningDrops", FastestAwakeningDrops);
    field("HighestLevel", HighestLevel);
    field("BestCombo", BestCombo);
    field("RunsPlayed", RunsPlayed);
    field("RemoveBoostersUsed", RemoveBoostersUsed);
    field("RerollBoostersUsed", RerollBoostersUsed);
    field("RemoveBoostersPurchased", RemoveBoostersPurchased);
    field("RerollBoostersPurchased", RerollBoostersPurchased);
    field("CoinsEarnedFromRuns", CoinsEarnedFromRuns);
    field("CoinsEarnedFromMissions", CoinsEarnedFromMissions);
    field("CoinsEarnedFromDaily", CoinsEarnedFromDaily);
    field("CoinsEarnedFromLoginRewards", CoinsEarnedFromLoginRewards);
    field("CoinsEarnedFromAchievements", CoinsEarnedFromAchievements);
    field("CoinsEarnedOther", CoinsEarnedOther);
    field("CoinsSpentOnBoosters", CoinsSpentOnBoosters);
    field("TotalScore", TotalScore);
}

void SettingsData::Fields(JsonArchive& field)
{
    field("SoundEnabled", SoundEnabled);
    field("HapticsEnabled", HapticsEnabled);
}

void PlayerProfileData::Fields(JsonArchive& field)
{
    field("LocalPlayerId", LocalPlayerId);
    field("DisplayName", DisplayName);
    field("AvatarPieceId", AvatarPieceId);
}

void RunHistoryEntryData::Fields(JsonArchive& field)
{
    field("RunId", RunId);
    field("Mode", Mode);
    field("Score", Score);
    field("HighestLevel", HighestLevel);
    field("MergeCount", MergeCount);
    field("AwakeningCount", AwakeningCount);
    field("DropCount", DropCount);
    field("BestCombo", BestCombo);
    field("DurationSeconds", DurationSeconds);
    field("CompletedAtLocal", CompletedAtLocal);
}

void WalletLinkData::Fields(JsonArchive& field)
{
    field("WalletAddress", WalletAddress);
    // The token is handed to the archive like the other members; this method does nothing to hold
    // it back.
    field("SessionToken", SessionToken);
    field("SessionExpiresAtUtc", SessionExpiresAtUtc);
    field("HasCloudProfile", HasCloudProfile);
    field("SubmittedRunIds", SubmittedRunIds);
}

void SaveData::Fields(JsonArchive& field)
{
    field("SchemaVersion", SchemaVersion);
    field("BestScore", BestScore);
    field("Coins", Coins);
    field("RemoveCharges", RemoveCharges);
    field("RerollCharges", RerollCharges);
    field("EquippedThemeId", EquippedThemeId);
    field("UnlockedThemeIds", UnlockedThemeIds);
    field("EquippedCreatureSkinId", EquippedCreatureSkinId);
    field("UnlockedCreatureSkinIds", UnlockedCreatureSkinIds);
    field("RewardedUnlockProgress", RewardedUnlockProgress);
    field("PieceProgress", PieceProgress);
    field("ClaimedAchievementIds", ClaimedAchievementIds);
    field("Lifetime", Lifetime);
    field("LastDailyCompletedDate", LastDailyCompletedDate);
    field("LastDailyClaimedDate", LastDailyClaimedDate);
    field("DailyProgressDate", DailyProgressDate);
    field("DailyBestScore", DailyBestScore);
    field("DailyBestValue", DailyBestValue);
    field("LastLoginClaimDate", LastLoginClaimDate);
    field("LastLoginThemeClaimDate", LastLoginThemeClaimDate);
    field("LoginDayIndex", LoginDayIndex);
    field("TutorialCompleted", TutorialCompleted);
    field("Settings", Settings);
    field("Profile", Profile);
    field("RunHistory", RunHistory);
    field("Wallet", Wallet);
}

} // namespace Vesperloom
