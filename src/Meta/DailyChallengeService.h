#pragma once

#include "Core/GameplayEventBus.h"
#include "Core/IClock.h"
#include "Meta/RewardService.h"

#include <optional>

namespace Vesperloom {

/// Today's challenge: a trial, a modifier and a seed that follow from the local date alone, and its once-a-day reward.
class DailyChallengeService {
public:
    static constexpr int MergeTarget = 30;
    static constexpr int AwakeningTarget = 1;

    Event<> Completed;
    Event<> Claimed;

    /// Without `persist` it keeps the day's progress in the save record and writes nothing itself.
    DailyChallengeService(SaveData& save, const IClock& clock, const EconomyConfigSO& economy,
                          GameplayEventBus& eventBus, RewardService& rewards, PersistCallback persist);

    static DailyTrialType ResolveTrialType(std::chrono::year_month_day localDate);
    static DailyModifier ResolveModifier(std::chrono::year_month_day localDate);

    bool IsCompletedToday() const { return save.LastDailyCompletedDate == clock.LocalDateKey(); }
    bool IsClaimedToday() const { return save.LastDailyClaimedDate == clock.LocalDateKey(); }
    bool CanClaim() const { return IsCompletedToday() && !IsClaimedToday(); }
    int BestScoreToday() const { return HasProgressToday() ? save.DailyBestScore : 0; }
    int BestValueToday() const { return HasProgressToday() ? save.DailyBestValue : 0; }

    DailyTrialType TrialType() const;
    int TargetValue() const;
    std::string TrialTitle() const;
    std::string TrialObjective() const;

    DailyModifier Modifier() const;
    std::string ModifierTitle() const;
    std::string ModifierDescription() const;

    int TargetScore() const { return economy.DailyTargetScore; }
    int RewardCoins() const { return economy.DailyRewardCoins; }

    RunRequest CreateRequest() const;

    /// What was granted; empty when there is nothing to claim.
    std::optional<RewardGrant> TryClaim();

private:
    bool HasProgressToday() const { return save.DailyProgressDate == clock.LocalDateKey(); }
    void OnStat(const GameplayStatEvent& stat);
    bool TryRaiseBest(int value);

    SaveData& save;
    const IClock& clock;
    const EconomyConfigSO& economy;
    RewardService& rewards;
    PersistCallback persist;
    Subscription listening;
};

} // namespace Vesperloom
