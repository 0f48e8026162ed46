/*
 * Feeds gameplay events to the progression services and compares the save, the return values and
 * the journal with exact expectations. Each test builds its own Progression, so nothing carries
 * over between tests, but within one the order of events and of journal readings matters. Missions
 * are drawn when a run begins and then follow that run's events, while goals, statistics,
 * collection and history build up in the save.
 */
#include "Meta/Progression.h"

#include <climits>

namespace Vesperloom {
namespace {

using enum GameplayStatType;
using testing::ElementsAre;
using testing::IsEmpty;

// Begins a run and lists its missions in the order they were drawn. Each call replaces the
// missions of the one before, so one Progression can serve many seeds.
std::vector<std::string> Draw(Progression& game, int seed, int highestKnownLevel)
{
    game.Missions.BeginRun("run", seed, highestKnownLevel);
    std::vector<std::string> ids;
    for (const auto& mission : game.Missions.Active())
        ids.push_back(mission.Definition.Id);
    return ids;
}

TEST(Missions, AreTheSameForASeedOnEveryDevice)
{
    std::vector<MissionDefinition> pool;
    // Builds twelve missions, m1 to c3, three for each of the four metrics.
    for (const int metric : {0, 1, 2, 3}) {
        for (const char variant : {'1', '2', '3'})
            pool.push_back({.Id = {"mlsc"[metric], variant}, .Metric = static_cast<MissionMetric>(metric)});
    }
    Progression game;
    game.MissionPool = MissionCatalogSO(pool);
    // The literal ids pin the random sequence: a generator that gives other numbers on another
    // platform, or a change in how the pool is walked, would show up here.
    EXPECT_THAT(Draw(game, 20261218, 0), ElementsAre("m2", "s1", "l2"));
}

TEST(Missions, AreDrawnOnePerMetricFromThoseInReach)
{
    Progression game;
    // The catalog is replaced inside the object that Missions was given, and the new pool counts
    // from the next BeginRun. The two equal ids share a metric, so either may be drawn but not
    // both, and the lifetime mission must not be drawn at all.
    game.MissionPool = MissionCatalogSO({
        {.Id = "merges"},
        {.Id = "merges"},
        {.Id = "score", .Metric = MissionMetric::Score, .RequiredKnownLevel = 5},
        {.Id = "lifetime", .Scope = MissionScope::Lifetime, .Metric = MissionMetric::Combo},
    });
    for (int seed = 0; seed < 20; ++seed) {
        // A mission is in reach up to one level beyond the highest known one: a required level of
        // 5 is out of reach at 3 and within it at 4.
        EXPECT_THAT(Draw(game, seed, 3), ElementsAre("merges"));
        EXPECT_THAT(Draw(game, seed, 4), testing::UnorderedElementsAre("merges", "score"));
    }
}

TEST(Missions, TheShippedPoolGivesEveryPlayerThree)
{
    Progression game;
    // The level doubles as the seed, so each level is tried with one draw.
    for (int level = 0; level <= game.Pieces.Count(); ++level)
        EXPECT_EQ(Draw(game, level, level).size(), 3u) << level;
}

TEST(Missions, PayOnceWhenTheirOwnRunReachesTheTarget)
{
    // Each row pairs a metric with the event type that feeds it and the event field that carries
    // its value.
    const struct {
        MissionMetric metric;
        GameplayStatType type;
        int GameplayStatEvent::*value;
    } cases[] = {
        {MissionMetric::MergeCount, Merge, &GameplayStatEvent::Amount},
        {MissionMetric::CreateLevel, PieceCreated, &GameplayStatEvent::Level},
        {MissionMetric::Score, ScoreChanged, &GameplayStatEvent::Score},
        {MissionMetric::Combo, Combo, &GameplayStatEvent::Combo},
    };
    for (const auto& [metric, type, value] : cases) {
        Progression game;
        game.MissionPool = MissionCatalogSO({{.Metric = metric, .Target = 6, .RewardCoins = 9}});
        game.Missions.BeginRun("run", 1, 0);
        const auto report = [&, type = type, value = value](std::string runId, int reached) {
            GameplayStatEvent stat{type, std::move(runId)};
            stat.*value = reached;
            game.Bus.Publish(stat);
        };
        // The value is enough, but it belongs to another run, so it must not count.
        report("earlier run", 6);
        // Every field reaches the target here, but the event is of a type that none of the four
        // metrics listens to.
        game.Bus.Publish({.Type = Awakening, .RunId = "run", .Amount = 6, .Level = 6, .Score = 6, .Combo = 6});
        report("run", 5);
        EXPECT_EQ(game.Save.Coins, 0);

        game.TakeJournal();
        report("run", 6);
        auto journal = game.TakeJournal();
        // Only the start of the journal is the same for all metrics: the reward is written and
        // granted before the mission is announced. A journal shorter than four would be padded
        // with empty texts and fail the comparison.
        journal.resize(4);
        EXPECT_THAT(journal, ElementsAre("write", "granted", "mission done", "missions"));
        // Going past the target pays nothing more, so the total stays at one reward of 9.
        report("run", 7);
        EXPECT_EQ(game.Save.Lifetime.CoinsEarnedFromMissions, 9);
    }
}

TEST(Goals, AreAnnouncedOnceAndPaidOnce)
{
    // One merge short of the 25-merge goal and one level short of the level 6 goal.
    Progression game({.Lifetime = {.TotalMerges = 24, .HighestLevel = 5}});
    EXPECT_FALSE(game.Goals.HasClaimableRewards());
    EXPECT_FALSE(game.Goals.TryClaim("level_9"));
    // A single merge brings the count to 25 and the highest level from 5 to 9, so three goals are
    // reached at once, with one write and one progress notice between them.
    game.Bus.Publish({.Type = Merge, .Level = 9});
    EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "merge_25", "level_6", "level_9", "goals"));
    // A merge that reaches no goal is still written and still moves the progress; the score event
    // adds nothing to the journal.
    game.Bus.Publish({.Type = Merge, .Level = 2});
    game.Bus.Publish({.Type = ScoreChanged});
    EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "goals"));
    // 26 merges have been counted by now, yet the goal reports 25, because progress stops at the
    // target.
    EXPECT_EQ(game.Goals.GetProgress().front().Current, 25);

    EXPECT_EQ(game.Goals.TryClaim("level_9"), RewardGrant::Coins(150));
    EXPECT_FALSE(game.Goals.TryClaim("level_9"));
    EXPECT_FALSE(game.Goals.TryClaim("unknown"));
    EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "granted", "goal claimed", "goals"));
    // The goals merge_25 and level_6 are reached but not yet claimed.
    EXPECT_TRUE(game.Goals.HasClaimableRewards());
}

TEST(LifetimeStatistics, KeepTheBestOfEveryRunAndStopAtTheirLimits)
{
    // The merge count is already at its limit and the run count one below it, so the first run
    // fills it and the other three must not overflow it.
    Progression game({.Lifetime = {.TotalMerges = INT_MAX, .RunsPlayed = INT_MAX - 1}});
    game.Bus.Publish({.Type = Merge});
    game.Bus.Publish({.Type = RunCompleted, .Score = INT_MAX, .AwakeningCount = 2, .DropCount = 55});
    game.Bus.Publish({.Type = RunCompleted, .Score = 10, .AwakeningCount = 1, .DropCount = 40});
    game.Bus.Publish({.Type = RunCompleted, .AwakeningCount = 1, .DropCount = 60});
    game.Bus.Publish({.Type = RunCompleted, .DropCount = 5});
    const auto& lifetime = game.Save.Lifetime;
    EXPECT_EQ(game.Save.BestScore, INT_MAX);
    // The total is wider than an int and goes on past INT_MAX, unlike the two counters.
    EXPECT_EQ(lifetime.TotalScore, INT_MAX + 10LL);
    EXPECT_EQ(lifetime.BestAwakeningsInRun, 2);
    // Only runs with an awakening compete: 55, 40 and 60 drops. The last run needed just 5 but
    // awakened nothing, so it must not win.
    EXPECT_EQ(lifetime.FastestAwakeningDrops, 40);
    EXPECT_EQ(lifetime.TotalMerges, INT_MAX);
    EXPECT_EQ(lifetime.RunsPlayed, INT_MAX);
}

TEST(Collection, AnnouncesACreatureOnceAndOffersItAsAnAvatar)
{
    // The saved avatar is a creature that has not been discovered, so the profile falls back to
    // the first one.
    Progression game({.Profile = {.AvatarPieceId = "blob_03"}});
    EXPECT_EQ(game.Profile.AvatarPieceId(), "blob_01");
    EXPECT_FALSE(game.Profile.SetAvatar("blob_03"));
    EXPECT_EQ(game.Collection.TimesCreated("blob_03"), 0);
    // Asking for a count must not create an entry in the save.
    EXPECT_THAT(game.Save.PieceProgress, IsEmpty());

    // The first event discovers the creature, the second only raises its count, and the blank id
    // is ignored without a write.
    for (const char* id : {"blob_03", "blob_03", " "})
        game.Bus.Publish({.Type = PieceCreated, .PieceId = id});
    EXPECT_EQ(game.Collection.TimesCreated("blob_03"), 2);
    EXPECT_TRUE(game.Profile.SetAvatar("blob_03"));
    EXPECT_EQ(game.Profile.GetAvatarDefinition()->Level, 3);
    EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "blob_03", "write", "write", "profile"));
}

TEST(DisplayName, IsCleanedAndCutToSixteen)
{
    // Runs of blanks become one, and signs other than the hyphen are dropped. The limit counts
    // characters, not bytes, as the Cyrillic row shows. A cut that ends on a blank loses it too,
    // which leaves 15 letters in the fourth row. When nothing usable remains, the name is made
    // from the last four characters of the player id.
    const struct {
        std::string typed, stored;
    } cases[] = {
        {"  Moss   the\u00A0Bold  ", "Moss the Bold"},
        {"Blue_Fox!", "BlueFox"},
        {"x-ray . 9", "x-ray 9"},
        {"abcdefghijklmno pq", "abcdefghijklmno"},
        {"Светлячок 蛍 Éowyn٣", "Светлячок 蛍 Éowy"},
        {"a\xFF\x01\U0001F600\U00010400b\tc", "ab c"},
        {std::string(5000, 'a'), std::string(16, 'a')},
        {"!!!", "GUEST 8E7D"},
    };
    for (const auto& [typed, stored] : cases) {
        Progression game({.Profile = {"00008e7d", "Before"}});
        EXPECT_TRUE(game.Profile.SetDisplayName(typed));
        EXPECT_EQ(game.Profile.DisplayName(), stored);
        // The trailing blank is cleaned away, which leaves the name already stored, so the call
        // reports no change and writes nothing.
        EXPECT_FALSE(game.Profile.SetDisplayName(stored + " "));
        EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "profile"));
    }
}

TEST(RunHistory, KeepsTheLatestHundredAndRanksThem)
{
    Progression game;
    // 101 runs are one more than the history holds. Run 0 has the highest score but is the oldest,
    // so it drops out; runs 50 and 100 tie at 900, and the others score their own number.
    for (int run = 0; run <= 100; ++run) {
        const int score = run == 0 ? 5000 : run % 50 == 0 ? 900 : run;
        game.Device.Now += std::chrono::minutes(1);
        // The run mode travels in PieceId, and a text that names no mode is read as Classic.
        game.Bus.Publish({.Type = RunCompleted,
                          .RunId = std::to_string(run),
                          .PieceId = run == 100 ? "DropLimit" : "?",
                          .Amount = 12,
                          .Score = score});
    }
    // A run id already in the history and a blank one are both ignored; either would otherwise
    // lead the ranking with 9000.
    game.Bus.Publish({.Type = RunCompleted, .RunId = "70", .Score = 9000});
    game.Bus.Publish({.Type = RunCompleted, .RunId = " ", .Score = 9000});
    // A negative count asks for the whole history.
    EXPECT_EQ(game.History.GetBestRuns(-1).size(), 100u);
    EXPECT_EQ(game.Save.RunHistory.back().RunId, "1");

    const auto best = game.History.GetBestRuns(3);
    ASSERT_EQ(best.size(), 3u);
    // Of two equal scores the later run ranks first. The clock moved on a minute before each of
    // the 101 runs, which takes it from 12:00 to 13:41.
    EXPECT_THAT(best[0], testing::FieldsAre("100", RunMode::DropLimit, 900, 0, 12, 0, 0, 0, 1, "2025-03-14 13:41"));
    EXPECT_EQ(best[1].RunId, "50");
    EXPECT_EQ(best[1].Mode, RunMode::Classic);
    EXPECT_EQ(best[2].RunId, "99");
}

} // namespace
} // namespace Vesperloom
