/*
 * Runs the login calendar from the position and claim dates in the save. A claim takes two steps:
 * TryCaptureClaim freezes the date, day and reward in a ticket, and TryClaim checks it against the
 * save, moves the calendar on and applies the reward. The time between them may cross midnight
 * without changing what is granted.
 */
#include "Meta/LoginRewardService.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

namespace {

constexpr int FinalDay = SaveData::LoginCycleDays;

} // namespace

bool LoginRewardClaimTicket::IsValid() const
{
    return !IsBlank(DateKey) && Day >= 1 && Day <= FinalDay;
}

LoginRewardService::LoginRewardService(SaveData& save, const IClock& clock, const EconomyConfigSO& economy,
                                       RewardService& rewards)
    : save(save), clock(clock), economy(economy), rewards(rewards)
{}

RewardGrant LoginRewardService::GetRewardForDay(int day) const
{
    const auto* entry = FindBy(economy.LoginRewards(), &LoginRewardDefinition::Day, day);
    if (!entry)
        return RewardGrant::Coins(0);
    const RewardGrant& reward = entry->Reward;
    const bool isOwnedWorld = reward.Type == RewardType::Theme && !IsBlank(reward.ContentId) &&
                              ContainsId(save.UnlockedThemeIds, reward.ContentId);
    // On the final day, a world won today still shows as the world; without this exception its
    // tile would turn into coins right after the claim.
    if (!isOwnedWorld || (day == FinalDay && WasFinalWorldWonToday()))
        return reward;
    return RewardGrant::Coins(std::max(0, economy.RepeatDaySevenCoins));
}

int LoginRewardService::ClaimedThroughDay() const
{
    const int position = save.LoginCyclePosition();
    // Position 0 means either a fresh cycle or one just finished. If today is already claimed, the
    // final day was the last one taken, so all tiles count as claimed.
    return position == 0 && !CanClaim() ? FinalDay : position;
}

std::optional<LoginRewardClaimTicket> LoginRewardService::TryCaptureClaim() const
{
    if (!CanClaim())
        return std::nullopt;
    return LoginRewardClaimTicket{clock.LocalDateKey(), DisplayDay(), save.LoginDayIndex, CurrentReward()};
}

std::optional<RewardGrant> LoginRewardService::TryClaim(const LoginRewardClaimTicket& ticket, int multiplier)
{
    // A used ticket fails on its date, and a ticket from before another claim fails because the
    // day index has moved.
    if (!ticket.IsValid() || ticket.DateKey == save.LastLoginClaimDate || ticket.LoginDayIndex != save.LoginDayIndex)
        return std::nullopt;

    // The multiplier is worked in here, so Apply below gets 1 and doesn't multiply again.
    const RewardGrant granted = RewardService::Multiplied(ticket.Reward, multiplier);
    save.LastLoginClaimDate = ticket.DateKey;
    if (granted.Type == RewardType::Theme)
        save.LastLoginThemeClaimDate = ticket.DateKey;
    // Wraps after the last day: position 6 becomes 7 and then 0. The calendar is moved before
    // Apply, so reward listeners already see the claim.
    save.LoginDayIndex = (save.LoginCyclePosition() + 1) % SaveData::LoginCycleDays;
    rewards.Apply(granted, 1, RewardSource::LoginReward);
    return granted;
}

std::optional<RewardGrant> LoginRewardService::TryClaim()
{
    const auto ticket = TryCaptureClaim();
    return ticket ? TryClaim(*ticket, 1) : std::nullopt;
}

bool LoginRewardService::WasFinalWorldWonToday() const
{
    return save.LoginCyclePosition() == 0 && save.LastLoginThemeClaimDate == clock.LocalDateKey();
}

} // namespace Vesperloom
