#pragma once

#include "Core/IClock.h"
#include "Meta/RewardService.h"

#include <optional>

namespace Vesperloom {

/// A login claim as it was offered, held while a rewarded video plays so that exactly that reward is granted after it.
struct LoginRewardClaimTicket {
    std::string DateKey;
    int Day = 0;
    int LoginDayIndex = 0;
    RewardGrant Reward;

    bool IsValid() const;
    bool CanDouble() const { return IsValid() && Reward.Type != RewardType::Theme; }
};

/// The seven-day login calendar: one claim a day, each taking the next day. Missed days never reset it.
class LoginRewardService {
public:
    LoginRewardService(SaveData& save, const IClock& clock, const EconomyConfigSO& economy, RewardService& rewards);

    bool CanClaim() const { return save.LastLoginClaimDate != clock.LocalDateKey(); }

    /// The day offered next, 1 to 7.
    int DisplayDay() const { return save.LoginCyclePosition() + 1; }
    RewardGrant CurrentReward() const { return GetRewardForDay(DisplayDay()); }

    /// What that day's tile shows and grants: a world that is already owned becomes coins.
    RewardGrant GetRewardForDay(int day) const;

    /// How many tiles show as claimed, 0 to 7.
    int ClaimedThroughDay() const;

    /// Empty when today is already claimed. Writes nothing.
    std::optional<LoginRewardClaimTicket> TryCaptureClaim() const;

    /// What was granted; empty for a stale or used ticket. The claim is recorded under the ticket's own date.
    std::optional<RewardGrant> TryClaim(const LoginRewardClaimTicket& ticket, int multiplier);
    std::optional<RewardGrant> TryClaim();

private:
    bool WasFinalWorldWonToday() const;

    SaveData& save;
    const IClock& clock;
    const EconomyConfigSO& economy;
    RewardService& rewards;
};

} // namespace Vesperloom
