/*
 * Checks rules that need no scene: which level the queue deals next, how merges turn into points
 * and chains, and when a booster hint may show. Two helpers build a queue from a plain list of
 * weights and read back what it deals as a string of digits. Seeds are fixed, so the dealt levels
 * and streaks are the same on each run.
 */
#include "Core/DeterministicRandomSource.h"
#include "Gameplay/BoosterHintPolicy.h"
#include "Gameplay/GameplayMath.h"
#include "Gameplay/NextPieceQueue.h"

#include <gtest/gtest.h>

namespace Vesperloom {

namespace {

NextPieceQueue QueueOf(std::vector<int> weights, int maxLevel, float goldenChance = 0)
{
    std::vector<PieceDefinition> pieces;
    // The size before the push gives the level, so {9, 0, 1, 5} becomes levels 1 to 4 in that
    // order.
    for (const int weight : weights)
        pieces.push_back({.Level = static_cast<int>(pieces.size()) + 1, .SpawnWeight = weight});
    NextPieceQueue queue;
    queue.Initialize(PieceCatalogSO(pieces), std::make_unique<DeterministicRandomSource>(7), maxLevel, 3, goldenChance);
    return queue;
}

std::string Levels(NextPieceQueue queue, int count)
{
    std::string levels;
    // Writes one digit for each piece, so a streak shows up as a repeated character; this reads
    // clearly while levels stay below ten.
    for (; count > 0; --count, queue.Advance())
        levels += std::to_string(queue.CurrentLevel());
    return levels;
}

} // namespace

TEST(NextPieceQueue, TakesOneWeightedDrawAndOneGoldenRollForEachCreature)
{
    NextPieceQueue queue;
    queue.Initialize(PieceCatalogSO({{.Level = 1, .SpawnWeight = 3}, {.Level = 2, .SpawnWeight = 7}}),
                     std::make_unique<DeterministicRandomSource>(7), 2, 1000, 0.5f);
    // The twin replays the queue's draws from the same seed, so it must draw in the same order:
    // first the level, then the golden roll. The streak limit of 1000 can't interfere within 200
    // pieces.
    DeterministicRandomSource twin(7);
    for (int draw = 0; draw < 200; ++draw, queue.Advance()) {
        ASSERT_EQ(queue.CurrentLevel(), twin.Next(0, 10) < 3 ? 1 : 2);
        // A chance of 0.5 was asked for, yet golden pieces appear as if it were 0.15: the queue
        // caps it.
        ASSERT_EQ(queue.CurrentGolden(), twin.NextFloat() < 0.15f);
    }
}

TEST(NextPieceQueue, KeepsToTheAllowedLevelsAndBreaksLongStreaks)
{
    // Level 2 has no weight and level 4 lies above the maximum of 3, which leaves 1 and 3 at odds
    // of 9 to 1. Three in a row may occur, four may not.
    const std::string levels = Levels(QueueOf({9, 0, 1, 5}, 3), 500);
    EXPECT_EQ(levels.find_first_not_of("13"), levels.npos);
    EXPECT_NE(levels.find("111"), levels.npos);
    EXPECT_EQ(levels.find("1111"), levels.npos);

    // With a single level to choose from the streak limit gives way; with no weight at all, or a
    // maximum of 0, the queue falls back to level 1.
    EXPECT_EQ(Levels(QueueOf({0, 4}, 2), 6), "222222");
    EXPECT_EQ(Levels(QueueOf({0, 0}, 2), 6), "111111");
    EXPECT_EQ(Levels(QueueOf({1, 1}, 0), 6), "111111");
}

TEST(NextPieceQueue, RerollsToAnotherLevelAndLeavesThePreview)
{
    NextPieceQueue queue = QueueOf({5, 5, 5}, 3);
    const int preview = queue.NextLevel();
    for (int reroll = 0; reroll < 20; ++reroll) {
        const int before = queue.CurrentLevel();
        ASSERT_TRUE(queue.RerollCurrent());
        EXPECT_NE(queue.CurrentLevel(), before);
    }
    EXPECT_EQ(queue.NextLevel(), preview);
    // Level 2 has no weight, so there is no other level to change to and the reroll is refused.
    EXPECT_FALSE(QueueOf({5, 0}, 2).RerollCurrent());
}

TEST(ScoreCalculator, ScalesByTheComboAndRoundsHalvesToEven)
{
    const struct {
        int mergeScore, combo, points;
    } cases[] = {
        {10, 1, 10}, {10, 2, 12}, {6, 2, 8}, {10, 5, 20}, {10, 9, 20}, {10, -1, 10}, {-4, 1, 0},
    };
    // Each combo step past the first adds a quarter, up to double at 5. At combo 2, 10 gives 12.5
    // and rounds to 12, while 6 gives 7.5 and rounds to 8. Awakening doubles the rounded points:
    // 24, not 25.
    for (const auto& [mergeScore, combo, points] : cases) {
        const PieceDefinition definition{.MergeScore = mergeScore};
        EXPECT_EQ(ScoreCalculator::MergePoints(&definition, combo, {}), points) << mergeScore << " at " << combo;
        EXPECT_EQ(ScoreCalculator::AwakeningPoints(&definition, combo, {}), 2 * points);
    }
}

TEST(ComboSystem, CountsTheMergesOfEachDropsChain)
{
    ComboSystem combos;
    std::vector<int> counts{combos.RegisterInChain(1), combos.RegisterInChain(1), combos.RegisterInChain(1)};
    // A new chain counts from 1 again, but the best count of 3 outlives it.
    combos.BeginChain(2);
    counts.push_back(combos.RegisterInChain(2));
    EXPECT_EQ(counts, (std::vector{1, 2, 3, 1}));
    EXPECT_EQ(combos.Best(), 3);
}

TEST(BoosterHintPolicy, SpeaksOnlyToANewcomerInDangerWhoOwnsACharge)
{
    using BoosterHintPolicy::ShouldShow;
    // The base case, where 0.42 is just enough danger; each line below changes one argument and
    // loses the hint.
    EXPECT_TRUE(ShouldShow(0.42f, false, true, false, RunState::Dropping, 0, 0, 1));
    EXPECT_FALSE(ShouldShow(0.41f, false, true, false, RunState::Dropping, 0, 0, 1));
    EXPECT_FALSE(ShouldShow(0.42f, false, true, false, RunState::Paused, 0, 0, 1));
    EXPECT_FALSE(ShouldShow(0.42f, false, true, false, RunState::Dropping, 1, 0, 1));
    EXPECT_FALSE(ShouldShow(0.42f, false, true, false, RunState::Dropping, 0, 0, 0));
}

} // namespace Vesperloom
