/*
 * Derives the day's trial, modifier and seed from the local date, follows daily runs through
 * gameplay events, and pays the reward once per date. OnStat reads a value from an event, raises
 * the day's bests and marks the day completed when the target is reached; TryClaim then needs that
 * mark. State in the save is stamped with date keys, so it lapses when the clock's date key
 * changes and needs no reset.
 */
#include "Meta/DailyChallengeService.h"

#include "Base/Strings.h"
#include "Core/LocalDates.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace Vesperloom {

namespace {

struct ModifierRow {
    DailyModifier Modifier;
    const char* Title;
    const char* Description;
};

// The order and length of both rotations decide what falls on which date, so changing either
// shifts the schedule.
constexpr std::array TrialRotation{DailyTrialType::Score, DailyTrialType::Merges, DailyTrialType::Awakenings};

constexpr std::array ModifierRotation{
    ModifierRow{DailyModifier::HeavyGravity, "HEAVY GRAVITY", "CREATURES FALL 18% FASTER"},
    ModifierRow{DailyModifier::LightGravity, "MOON GRAVITY", "LIGHTER, FLOATIER DROPS"},
    ModifierRow{DailyModifier::RapidDrops, "RAPID DROPS", "SHORTER TIME BETWEEN DROPS"},
    ModifierRow{DailyModifier::SmallDropPool, "TINY STARTERS", "ONLY LEVELS 1 TO 3 CAN DROP"},
};

/// The words for a set of flags that is not one of the rotation's: no flag, or several.
constexpr ModifierRow ClassicRules{DailyModifier::None, "CLASSIC RULES", "THE ORIGINAL ARCADE BALANCE"};

// Compares the whole flag value, so a combination containing a listed flag still gets the classic
// words.
const ModifierRow& RowFor(DailyModifier modifier)
{
    const auto row = std::ranges::find(ModifierRotation, modifier, &ModifierRow::Modifier);
    return row == ModifierRotation.end() ? ClassicRules : *row;
}

/// Every rotation moves on by one entry a day, counting from the first day of year 1.
template <class Entry, std::size_t Length>
const Entry& EntryFor(const std::array<Entry, Length>& rotation, std::chrono::year_month_day date)
{
    using namespace std::chrono;
    const auto dayNumber = (local_days(date) - local_days(year(1) / January / 1)).count();
    const auto length = std::ssize(rotation);
    // The remainder of a negative number is negative in C++, so the length is added and the
    // remainder taken again. Day -1 in a rotation of 3 gives -1, then 2, a valid index.
    return rotation[(dayNumber % length + length) % length];
}

/// How far the event says its run has come in that trial; empty when it says nothing of it.
std::optional<int> TrialValue(DailyTrialType trial, const GameplayStatEvent& stat)
{
    const bool runEnded = stat.Type == GameplayStatType::RunCompleted;
    switch (trial) {
    case DailyTrialType::Score:
        if (runEnded || stat.Type == GameplayStatType::ScoreChanged)
            return stat.Score;
        break;
    case DailyTrialType::Merges:
        // The merge count is preferred when the event carries one; otherwise the event's amount
        // stands in.
        if (runEnded || stat.Type == GameplayStatType::Merge)
            return stat.MergeCount > 0 ? stat.MergeCount : stat.Amount;
        break;
    case DailyTrialType::Awakenings:
        // A finished run's awakening count is taken as it is, even zero. Only the single awakening
        // event below falls back to its amount.
        if (runEnded)
            return stat.AwakeningCount;
        if (stat.Type == GameplayStatType::Awakening)
            return stat.AwakeningCount > 0 ? stat.AwakeningCount : stat.Amount;
        break;
    }
    return std::nullopt;
}

} // namespace

// An empty callback is replaced by one that does nothing, so the methods can call persist without
// checking it.
DailyChallengeService::DailyChallengeService(SaveData& save, const IClock& clock, const EconomyConfigSO& economy,
                                             GameplayEventBus& eventBus, RewardService& rewards,
                                             PersistCallback persist)
    : save(save), clock(clock), economy(economy), rewards(rewards),
      persist(persist ? std::move(persist) : PersistCallback([] {})),
      listening(eventBus.EventRaised.Subscribe([this](const GameplayStatEvent& stat) { OnStat(stat); }))
{}

DailyTrialType DailyChallengeService::ResolveTrialType(std::chrono::year_month_day localDate)
{
    return EntryFor(TrialRotation, localDate);
}

DailyModifier DailyChallengeService::ResolveModifier(std::chrono::year_month_day localDate)
{
    return EntryFor(ModifierRotation, localDate).Modifier;
}

DailyTrialType DailyChallengeService::TrialType() const
{
    return ResolveTrialType(DateOf(clock.Now()));
}

int DailyChallengeService::TargetValue() const
{
    switch (TrialType()) {
    case DailyTrialType::Merges:
        return MergeTarget;
    case DailyTrialType::Awakenings:
        return AwakeningTarget;
    default:
        return TargetScore();
    }
}

std::string DailyChallengeService::TrialTitle() const
{
    switch (TrialType()) {
    case DailyTrialType::Merges:
        return "MERGE RUSH";
    case DailyTrialType::Awakenings:
        return "ARCANE HUNT";
    default:
        return "SCORE SPRINT";
    }
}

std::string DailyChallengeService::TrialObjective() const
{
    switch (TrialType()) {
    case DailyTrialType::Merges:
        return fmt::format("MAKE {} MERGES", MergeTarget);
    case DailyTrialType::Awakenings:
        return "CREATE 1 AWAKENING";
    default:
        return fmt::format("SCORE {} POINTS", FormatN0(TargetScore()));
    }
}

DailyModifier DailyChallengeService::Modifier() const
{
    return ResolveModifier(DateOf(clock.Now()));
}

std::string DailyChallengeService::ModifierTitle() const
{
    return RowFor(Modifier()).Title;
}

std::string DailyChallengeService::ModifierDescription() const
{
    return RowFor(Modifier()).Description;
}

RunRequest DailyChallengeService::CreateRequest() const
{
    // The clock is read once, so seed and modifier belong to the same day even around midnight.
    const auto today = DateOf(clock.Now());
    // Writes the date as decimal digits: year 2000, month 3, day 7 gives 20000307. Different dates
    // thus get different seeds.
    const int seed = int(today.year()) * 10000 + int(unsigned(today.month()) * 100 + unsigned(today.day()));
    return RunRequest::Daily(seed, ResolveModifier(today));
}

std::optional<RewardGrant> DailyChallengeService::TryClaim()
{
    if (!CanClaim())
        return std::nullopt;
    const RewardGrant granted = RewardGrant::Coins(RewardCoins());
    // CanClaim has just matched the completed date with today, so copying it closes that same day
    // even if midnight passes in between. It is set before the reward is applied, so a claim made
    // from a reward listener is refused.
    save.LastDailyClaimedDate = save.LastDailyCompletedDate;
    rewards.Apply(granted, 1, RewardSource::DailyChallenge);
    persist();
    Claimed.Raise();
    return granted;
}

void DailyChallengeService::OnStat(const GameplayStatEvent& stat)
{
    // An event belongs to the daily run if its run mode says so or if its PieceId parses as that
    // mode.
    if (stat.RunMode != RunMode::Daily && ParseRunMode(stat.PieceId) != RunMode::Daily)
        return;
    const std::optional<int> value = TrialValue(TrialType(), stat);
    if (!value)
        return;

    // The bests are raised before the target is checked, so the persist in either branch below
    // includes them.
    const bool improved = TryRaiseBest(*value);
    // Once the completion date is stored this branch is closed for the day, so Completed isn't
    // raised again by later events. Further improvements take the other branch.
    if (!IsCompletedToday() && *value >= TargetValue()) {
        save.LastDailyCompletedDate = clock.LocalDateKey();
        persist();
        Completed.Raise();
    } else if (improved) {
        persist();
    }
}

// Returns whether the save changed. The first value of a day returns true even if it is zero,
// because the record must move to the new date.
bool DailyChallengeService::TryRaiseBest(int value)
{
    // The score best follows the value on score days only. On a merge day a value of 12 raises the
    // best value to 12 and leaves the score best alone.
    const int bestScore = std::max(BestScoreToday(), TrialType() == DailyTrialType::Score ? value : 0);
    const int bestValue = std::max(BestValueToday(), value);
    if (HasProgressToday() && bestScore == save.DailyBestScore && bestValue == save.DailyBestValue)
        return false;
    // The date is stamped after the old bests were read: they count as zero while the record
    // carries another date, and stamping first would carry them into today.
    save.DailyProgressDate = clock.LocalDateKey();
    save.DailyBestScore = bestScore;
    save.DailyBestValue = bestValue;
    return true;
}

} // namespace Vesperloom
