/*
 * Fixes in exact numbers the rules around a run: its random sequence, the request for each mode,
 * the coins it pays, the worth of a reward and the words of its recap. The tests share no state.
 * Both economy tests start from a default EconomyConfigSO and then spoil one field, so a change to
 * those defaults changes the numbers expected here.
 */
#include "Core/DeterministicRandomSource.h"
#include "Core/EconomyBalanceMath.h"
#include "Core/RunRecapText.h"

#include <climits>
#include <gtest/gtest.h>

namespace Vesperloom {
namespace {

TEST(SeededGenerator, NeverChangesItsSequence)
{
    // The sign of a seed does not count, so 42 and -42 draw alike. INT_MIN has no positive
    // counterpart in an int, and draws like INT_MAX.
    const struct {
        int seed;
        std::array<int, 3> draws;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},       {1, {534011718, 237820880, 1002897798}},
        {42, {1434747710, 302596119, 269548474}},        {-42, {1434747710, 302596119, 269548474}},
        {INT_MAX, {1559595546, 1755192844, 1649316172}}, {INT_MIN, {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& [seed, draws] : cases) {
        SubtractiveGenerator generator(seed);
        for (const int draw : draws)
            EXPECT_EQ(generator.NextRaw(), draw) << seed;
    }

    // Throws away 999 draws and checks the thousandth, to catch a fault in the generator's state
    // that three draws would not reach.
    SubtractiveGenerator longRun(INT_MAX);
    for (int draw = 1; draw < 1000; ++draw)
        longRun.NextRaw();
    EXPECT_EQ(longRun.NextRaw(), 1295831522);
}

TEST(SeededGenerator, SpendsOneDrawOnEveryCall)
{
    DeterministicRandomSource random(42);
    // The first draw for 42 is 1434747710, about 0.668 of the largest int. Of a range of 100 that
    // makes 66, and -10 + 66 = 56.
    EXPECT_EQ(random.Next(-10, 90), 56);
    // A range with one possible answer still spends the second draw; the float after it therefore
    // comes from the third, 269548474, which is about 0.1255 of the largest int.
    EXPECT_EQ(random.Next(7, 7), 7);
    EXPECT_FLOAT_EQ(random.NextFloat(), 0.12551829f);
    EXPECT_THROW(random.Next(2, 1), std::out_of_range);
}

TEST(RunRequest, FollowsTheRulesOfItsMode)
{
    const auto none = DailyModifier::None;
    const auto rapid = DailyModifier::RapidDrops;
    // The last field is held between 0 and 1, so 1.7 becomes 1 here and -0.2 becomes 0 below.
    EXPECT_EQ(RunRequest::Classic(5, 1.7f), (RunRequest{RunMode::Classic, 5, true, 0, ArenaVariant::Classic, none, 1}));
    EXPECT_EQ(RunRequest::Daily(5, rapid, -0.2f),
              (RunRequest{RunMode::Daily, 5, false, 0, ArenaVariant::Classic, rapid, 0}));
    EXPECT_EQ(RunRequest::DropLimit(5),
              (RunRequest{RunMode::DropLimit, 5, false, 80, ArenaVariant::CrystalTower, none, 0}));
    // A limit below one drop is raised to one.
    EXPECT_EQ(RunRequest::DropLimit(5, -5).MaxDrops, 1);
}

TEST(RunCoins, GrowWithTheScoreUpToTheCap)
{
    EconomyConfigSO economy;
    // A run pays 2 coins and one more for each full 750 points, up to 15: 9749 holds 12 full
    // steps, which makes 14. A negative score still pays the 2.
    for (const auto& [score, coins] : {std::pair{-5000, 2}, {749, 2}, {750, 3}, {9749, 14}, {INT_MAX, 15}})
        EXPECT_EQ(EconomyBalanceMath::CalculateRunCoins(&economy, score), coins) << score;

    // A step of zero counts as one point, which avoids a division by zero: 2 + 4 / 1 = 6. The cap
    // still holds.
    economy.RunScorePerCoin = 0;
    EXPECT_EQ(EconomyBalanceMath::CalculateRunCoins(&economy, 4), 6);
    EXPECT_EQ(EconomyBalanceMath::CalculateRunCoins(&economy, INT_MAX), 15);
    EXPECT_EQ(EconomyBalanceMath::CalculateRunCoins(nullptr, 4), 0);
}

TEST(RewardWorth, CountsChargesAtTheirPriceAndWorldsAsNothing)
{
    EconomyConfigSO economy;
    // By default a remove is worth 100 coins and a reroll 60. Negative amounts are worth nothing,
    // and INT_MAX removes stop at INT_MAX instead of overflowing.
    const std::pair<RewardGrant, int> cases[] = {
        {RewardGrant::Coins(40), 40},
        {RewardGrant::Coins(-40), 0},
        {RewardGrant::Remove(2), 200},
        {RewardGrant::Reroll(3), 180},
        {RewardGrant::Reroll(-3), 0},
        {RewardGrant::Theme("moonlight"), 0},
        {RewardGrant::Remove(INT_MAX), INT_MAX},
    };
    for (const auto& [reward, coins] : cases)
        EXPECT_EQ(EconomyBalanceMath::CoinEquivalent(&economy, reward), coins) << reward.Amount;

    // 2 x -100 would be -200, but a worth does not go below zero.
    economy.RemovePrice = -100;
    EXPECT_EQ(EconomyBalanceMath::CoinEquivalent(&economy, RewardGrant::Remove(2)), 0);
    EXPECT_EQ(EconomyBalanceMath::CoinEquivalent(nullptr, RewardGrant::Coins(40)), 0);
}

TEST(RunRecap, NamesTheModeAndTheMostPressingNews)
{
    EXPECT_EQ(RunRecapText::Title(RunMode::Classic, false), "RUN COMPLETE");
    EXPECT_EQ(RunRecapText::Title(RunMode::Daily, true), "DAILY NEW BEST!");
    EXPECT_EQ(RunRecapText::Title(RunMode::DropLimit, false), "CRYSTAL TRIAL COMPLETE");
    // The four lines after this take the flags away one by one: a ready daily or goal hides the
    // mission count, which shows only when neither is ready, and a total of zero leaves the line
    // empty.
    EXPECT_EQ(RunRecapText::Status(true, true, 2, 3), "2 REWARDS READY");
    EXPECT_EQ(RunRecapText::Status(true, false, 2, 3), "DAILY READY");
    EXPECT_EQ(RunRecapText::Status(false, true, 2, 3), "GOAL READY");
    EXPECT_EQ(RunRecapText::Status(false, false, 0, 3), "MISSIONS 0/3");
    EXPECT_EQ(RunRecapText::Status(false, false, 0, 0), "");
}

} // namespace
} // namespace Vesperloom
