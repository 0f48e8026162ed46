/*
 * Plays fourteen days, one of them missed, through real save files and checks that the coins add
 * up. A played day loads and migrates the save, builds the services on it and writes the file
 * again whenever Progression signals Written. PlayRun feeds scripted runs to the event bus and
 * pays their coins. At the end the lifetime totals must account for the coins that are left.
 */
#include "Base/Strings.h"
#include "Core/EconomyBalanceMath.h"
#include "Infrastructure/LocalSaveRepository.h"
#include "Infrastructure/SaveMigrationService.h"
#include "Meta/Progression.h"
#include "Support/TempFolder.h"

namespace Vesperloom {
namespace {

using namespace std::chrono;

/// Publishes a run of thirty merges that climbs to the top level and awakens, and pays for it as the game scene does.
void PlayRun(Progression& game, const RunRequest& request)
{
    // One event is reused and keeps its running totals; publish changes just the type and PieceId,
    // which names a piece or the mode depending on the type.
    GameplayStatEvent stat{.RunId = NewGuid(), .RunMode = request.Mode};
    const auto publish = [&](GameplayStatType type, std::string pieceId) {
        stat.Type = type;
        stat.PieceId = std::move(pieceId);
        game.Bus.Publish(stat);
    };
    const std::string mode = RunModeName(request.Mode);
    game.Missions.BeginRun(stat.RunId, request.Seed, game.Save.HighestDiscoveredLevel(game.Pieces));
    while (stat.MergeCount < 30) {
        stat.DropCount = ++stat.MergeCount;
        // Merge 1 gives level 1, and merge 30 gives 1 + 30 / 3 = 11, the top level.
        stat.Level = 1 + stat.MergeCount / 3;
        stat.Combo = 1 + stat.MergeCount % 4;
        stat.Score += 100;
        publish(GameplayStatType::PieceCreated, game.Pieces.GetByLevel(stat.Level)->Id);
        publish(GameplayStatType::Merge, stat.PieceId);
        publish(GameplayStatType::ScoreChanged, mode);
        publish(GameplayStatType::Combo, "");
    }
    stat.AwakeningCount = 1;
    publish(GameplayStatType::Awakening, mode);
    stat.Amount = stat.MergeCount;
    publish(GameplayStatType::RunCompleted, mode);
    game.Rewards.Apply(RewardGrant::Coins(EconomyBalanceMath::CalculateRunCoins(&game.Economy, stat.Score)), 1,
                       RewardSource::Run);
}

TEST(Progression, BalancesItsBooksOverAFortnight)
{
    // The missed day leaves 13 played. On the late night the login ticket is captured before
    // midnight and claimed after it.
    constexpr int MissedDay = 5;
    constexpr int LateNight = 9;
    const TempFolder folder;
    MemoryKeyStore keys;
    // These entries must come through the daily loading, migrating and saving; the last two checks
    // expect them still in first place.
    LocalSaveRepository(folder.Path(), keys)
        .Save({.PieceProgress = {{"retired", 4}}, .ClaimedAchievementIds = {"retired"}});

    for (int day = 1; day <= 14; ++day) {
        if (day == MissedDay)
            continue;
        SCOPED_TRACE(day);
        LocalSaveRepository repository(folder.Path(), keys);
        Progression game(SaveMigrationService::Migrate(repository.Load(), nullptr));
        // Declared after repository and game, so it is destroyed before the objects its callback
        // uses.
        const auto writing = game.Written.Subscribe([&] { repository.Save(game.Save); });
        game.SetDate(2026y / December / (10 + day));

        PlayRun(game, game.Daily.CreateRequest());
        EXPECT_TRUE(game.Daily.TryClaim());
        // Spending comes first, so that there is room for the charge bought next. That purchase
        // goes unchecked here, but the 13 * 100 coins spent at the end account for one on each day
        // played.
        EXPECT_TRUE(game.Currency.TrySpendRemoveCharge());
        game.Currency.TryBuyRemove();
        PlayRun(game, RunRequest::Classic(day));
        for (const auto& goal : game.Goals.GetProgress())
            EXPECT_EQ(game.Goals.TryClaim(goal.Id).has_value(), goal.Claimable());

        const auto ticket = game.Login.TryCaptureClaim();
        ASSERT_TRUE(ticket);
        if (day == LateNight)
            game.PassDays(1);
        EXPECT_TRUE(game.Login.TryClaim(*ticket, 1 + day % 2));
        // Comparing the file with memory shows that no change was left unwritten.
        EXPECT_EQ(ToJson(LocalSaveRepository(folder.Path(), keys).Load()), ToJson(game.Save));
    }

    const SaveData save = LocalSaveRepository(folder.Path(), keys).Load();
    const LifetimeStatsData& lifetime = save.Lifetime;
    EXPECT_EQ(save.Coins, lifetime.TotalTrackedCoinsEarned() - lifetime.CoinsSpentOnBoosters);
    // Two runs on each of 13 days, with 6 coins for a run of 3000 points.
    EXPECT_EQ(lifetime.CoinsEarnedFromRuns, 26 * 6);
    EXPECT_EQ(lifetime.CoinsEarnedFromDaily, 13 * 100);
    EXPECT_EQ(lifetime.CoinsEarnedFromAchievements, 2125);
    EXPECT_GT(lifetime.CoinsEarnedFromMissions, 0);
    EXPECT_GT(lifetime.CoinsEarnedFromLoginRewards, 0);
    EXPECT_EQ(lifetime.CoinsSpentOnBoosters, 13 * 100);
    EXPECT_EQ(save.RunHistory.size(), 26u);
    // Thirteen claims on a seven-day calendar leave 13 % 7 = 6, so the missed day cost no
    // progress.
    EXPECT_EQ(save.LoginDayIndex, 6);
    EXPECT_THAT(save.UnlockedThemeIds, testing::ElementsAre("default", "moonlight"));
    EXPECT_EQ(save.PieceProgress.front().PieceId, "retired");
    EXPECT_EQ(save.ClaimedAchievementIds.front(), "retired");
}

} // namespace
} // namespace Vesperloom
