/*
 * Checks the daily challenge and the seven-day login calendar against a clock that the tests move.
 * SetDate and PassDays change the day, published events advance the challenge, and claims pay into
 * the save that Progression holds. The journal records writes and announcements in order, so it
 * shows that a claim is written before it is announced and that a refusal changed nothing. Stale
 * progress, extreme positions and a clock that runs backwards are covered as well.
 */
#include "Meta/Progression.h"

#include <climits>

namespace Vesperloom {
namespace {

using namespace std::chrono;
using enum GameplayStatType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Three consecutive days whose challenges ask for an awakening, a score and merges.
constexpr auto AwakeningDay = 2026y / 12 / 18;
constexpr auto ScoreDay = 2026y / 12 / 19;
constexpr auto MergeDay = 2026y / 12 / 20;

TEST(DailyChallenge, FollowsFromTheDate)
{
    // The seed is the date as digits, year * 10000 + month * 100 + day, so 1 February 2027 gives
    // 20270201.
    const struct {
        year_month_day date;
        int seed;
        DailyModifier modifier;
        const char *objective, *modifierTitle;
    } cases[] = {
        {AwakeningDay, 20261218, DailyModifier::SmallDropPool, "CREATE 1 AWAKENING", "TINY STARTERS"},
        {ScoreDay, 20261219, DailyModifier::HeavyGravity, "SCORE 1,000 POINTS", "HEAVY GRAVITY"},
        {MergeDay, 20261220, DailyModifier::LightGravity, "MAKE 30 MERGES", "MOON GRAVITY"},
        {2026y / 12 / 21, 20261221, DailyModifier::RapidDrops, "CREATE 1 AWAKENING", "RAPID DROPS"},
        {2027y / 2 / 1, 20270201, DailyModifier::HeavyGravity, "CREATE 1 AWAKENING", "HEAVY GRAVITY"},
    };
    Progression game;
    for (const auto& [date, seed, modifier, objective, modifierTitle] : cases) {
        game.SetDate(date);
        EXPECT_EQ(game.Daily.CreateRequest(), RunRequest::Daily(seed, modifier)) << seed;
        EXPECT_EQ(game.Daily.TrialObjective(), objective) << seed;
        EXPECT_EQ(game.Daily.ModifierTitle(), modifierTitle) << seed;
    }
}

TEST(DailyChallenge, CompletesOnceWhenOneDailyRunReachesTheTarget)
{
    const auto daily = RunMode::Daily;
    // Some values in the short events are decoys: an Amount of 90 is no count of awakenings, and
    // 5000 points do nothing for a merge goal. The last reaching event is marked as daily by its
    // PieceId and leaves RunMode at its default.
    const struct {
        year_month_day date;
        GameplayStatEvent shortOf, reaching;
        int best;
    } cases[] = {
        {ScoreDay,
         {.Type = ScoreChanged, .Score = 999, .RunMode = daily},
         {.Type = ScoreChanged, .Score = 1000, .RunMode = daily},
         999},
        {MergeDay,
         {.Type = Merge, .Score = 5000, .MergeCount = 29, .RunMode = daily},
         {.Type = Merge, .MergeCount = 30, .RunMode = daily},
         29},
        {AwakeningDay,
         {.Type = RunCompleted, .Amount = 90, .RunMode = daily},
         {.Type = Awakening, .PieceId = "Daily"},
         0},
    };
    for (const auto& [date, shortOf, reaching, best] : cases) {
        // Progress stored for 1 December must not count on another date, so the best value starts
        // at 0 despite the 7000.
        Progression game({.DailyProgressDate = "2026-12-01", .DailyBestScore = 7000, .DailyBestValue = 7000});
        game.SetDate(date);
        SCOPED_TRACE(game.Daily.TrialTitle());
        EXPECT_EQ(game.Daily.BestValueToday(), 0);
        // A classic run that would meet all three goals, and must not count.
        game.Bus.Publish(
            {.Type = RunCompleted, .PieceId = "Classic", .Score = 9000, .MergeCount = 99, .AwakeningCount = 1});
        // Sent twice to show that values are compared, not added: 999 twice would pass 1000, and
        // 29 twice would pass 30.
        game.Bus.Publish(shortOf);
        game.Bus.Publish(shortOf);
        EXPECT_EQ(game.Daily.BestValueToday(), best);
        EXPECT_EQ(game.Daily.BestScoreToday(), date == ScoreDay ? best : 0);
        EXPECT_FALSE(game.Daily.TryClaim());

        game.Bus.Publish(reaching);
        game.Bus.Publish(reaching);
        EXPECT_THAT(game.TakeJournal(), Contains("daily done").Times(1));
        EXPECT_EQ(game.Daily.TryClaim(), RewardGrant::Coins(100));
        EXPECT_FALSE(game.Daily.TryClaim());
        // The reward is written and announced first, then the claim. The refused second claim adds
        // no entry.
        EXPECT_THAT(game.TakeJournal(), ElementsAre("write", "granted", "write", "daily claimed"));
        game.PassDays(1);
        EXPECT_FALSE(game.Daily.IsCompletedToday());
    }
}

TEST(DailyChallenge, RunsWithoutAWayToWriteWhereTheOthersRefuseToBeBuilt)
{
    Progression game;
    EXPECT_THROW(RewardService(game.Save, game.Economy, {}), std::invalid_argument);
    EXPECT_THROW(PlayerProfileService(game.Save, game.Pieces, {}), std::invalid_argument);
    EXPECT_THROW(RunHistoryService(game.Save, game.Bus, game.Clock, {}), std::invalid_argument);

    SaveData save;
    // Unlike the three services above, this one accepts an empty callback. It keeps its progress
    // in a save of its own but follows the bus and clock of game.
    DailyChallengeService daily(save, game.Clock, game.Economy, game.Bus, game.Rewards, {});
    game.SetDate(AwakeningDay);
    game.Bus.Publish({.Type = Awakening, .PieceId = "Daily"});
    EXPECT_TRUE(daily.TryClaim());
    EXPECT_EQ(save.LastDailyClaimedDate, "2026-12-18");
}

TEST(LoginCalendar, EndsWithAWorldThatLaterBecomesCoins)
{
    Progression game;
    for (int day = 1; day <= 7; ++day) {
        // The gap grows from one day to seven, which shows that missed days do not reset the
        // calendar.
        game.PassDays(day);
        EXPECT_EQ(game.Login.DisplayDay(), day);
        // Day 7 pays a world, which cannot be doubled.
        EXPECT_EQ(game.Login.TryCaptureClaim()->CanDouble(), day < 7);
        EXPECT_GT(game.Login.TryClaim()->Amount, 0);
        EXPECT_FALSE(game.Login.TryClaim());
        EXPECT_EQ(game.Login.ClaimedThroughDay(), day);
    }
    EXPECT_THAT(game.Save.UnlockedThemeIds, ElementsAre("default", "moonlight"));
    // The finished week stays on display until the day changes. Then a new one begins, and its day
    // 7 offers 200 coins because the world is already owned.
    EXPECT_EQ(game.Login.GetRewardForDay(7), RewardGrant::Theme("moonlight"));

    game.PassDays(1);
    EXPECT_EQ(game.Login.ClaimedThroughDay(), 0);
    EXPECT_EQ(game.Login.GetRewardForDay(7), RewardGrant::Coins(200));
}

TEST(LoginCalendar, HonoursATicketOnceEvenAfterMidnight)
{
    Progression game;
    const auto ticket = *game.Login.TryCaptureClaim();
    game.PassDays(1);
    EXPECT_EQ(game.Login.TryClaim(ticket, 2), RewardGrant::Coins(ticket.Reward.Amount * 2));
    EXPECT_EQ(game.Save.Coins, ticket.Reward.Amount * 2);
    // The ticket counted for the day it was captured on, so the new day's own claim is still open.
    EXPECT_TRUE(game.Login.TryClaim());
    game.TakeJournal();

    EXPECT_FALSE(game.Login.TryClaim(ticket, 2));
    // A ticket made up from the current position alone is refused too.
    EXPECT_FALSE(game.Login.TryClaim({.LoginDayIndex = game.Save.LoginDayIndex}, 1));
    EXPECT_THAT(game.TakeJournal(), IsEmpty());
}

TEST(LoginCalendar, WrapsAnyStoredPositionIntoTheWeek)
{
    // Positions count from 0 and wrap to a non-negative remainder: -1 becomes 6, shown as day 7,
    // and INT_MIN leaves -2, which becomes 5, shown as day 6. Claiming day 7 stores 0.
    for (const auto& [stored, day] : {std::pair{-1, 7}, {-7, 1}, {9, 3}, {INT_MIN, 6}, {INT_MAX, 2}}) {
        Progression game({.LoginDayIndex = stored});
        EXPECT_EQ(game.Login.DisplayDay(), day) << stored;
        EXPECT_TRUE(game.Login.TryClaim()) << stored;
        EXPECT_EQ(game.Save.LoginDayIndex, day % 7) << stored;
    }
}

TEST(Calendars, TakeNothingAwayWhenTheClockJumps)
{
    Progression game({.Coins = 500, .UnlockedThemeIds = {"default", "moonlight"}});
    // The clock leaps forward, far back and at last to the first date again; both calendars must
    // pay at each stop.
    for (const auto date : {ScoreDay, 9999y / 12 / 31, 1970y / 1 / 1, 0y / 3 / 2, ScoreDay}) {
        const SaveData before = game.Save;
        game.SetDate(date);
        // Meets the score, merge and awakening goals at once, so it does not matter which one
        // falls on the date.
        game.Bus.Publish(
            {.Type = RunCompleted, .PieceId = "Daily", .Score = 1000, .MergeCount = 30, .AwakeningCount = 1});
        EXPECT_TRUE(game.Daily.TryClaim());
        EXPECT_TRUE(game.Login.TryClaim());
        EXPECT_GT(game.Save.Coins, before.Coins);
        EXPECT_GE(game.Save.RemoveCharges + game.Save.RerollCharges, before.RemoveCharges + before.RerollCharges);
        EXPECT_EQ(game.Save.UnlockedThemeIds, before.UnlockedThemeIds);
    }
}

} // namespace
} // namespace Vesperloom
