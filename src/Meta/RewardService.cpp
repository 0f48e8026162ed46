/*
 * Turns a reward into changes of the shared save: coins, capped charges or an unlocked theme.
 * Apply scales the reward, grants it and books the coins gained, then writes the save before it
 * raises Changed.
 */
#include "Meta/RewardService.h"

#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

namespace {

// A charge that does not fit is worth this fraction of its price.
constexpr int RemoveRefundDivisor = 3;
constexpr int RerollRefundDivisor = 2;

std::int64_t& CoinTally(LifetimeStatsData& lifetime, RewardSource source)
{
    switch (source) {
    case RewardSource::Run:
        return lifetime.CoinsEarnedFromRuns;
    case RewardSource::RunMission:
        return lifetime.CoinsEarnedFromMissions;
    case RewardSource::DailyChallenge:
        return lifetime.CoinsEarnedFromDaily;
    case RewardSource::LoginReward:
        return lifetime.CoinsEarnedFromLoginRewards;
    case RewardSource::Achievement:
        return lifetime.CoinsEarnedFromAchievements;
    default:
        return lifetime.CoinsEarnedOther;
    }
}

} // namespace

RewardService::RewardService(SaveData& save, const EconomyConfigSO& economy, PersistCallback persist)
    : save(save), economy(economy), persist(RequirePersist(std::move(persist)))
{}

RewardGrant RewardService::Multiplied(RewardGrant reward, int multiplier)
{
    // A multiplier of 0 or less counts as 1. A theme is owned or not, so its amount is left alone.
    if (reward.Type != RewardType::Theme)
        reward.Amount = SaturatingMultiply(reward.Amount, std::max(1, multiplier));
    return reward;
}

void RewardService::Apply(const RewardGrant& reward, int multiplier, RewardSource source)
{
    // Booking the difference also counts coins paid for surplus charges, which the reward's own
    // amount would not show.
    const std::int64_t coinsBefore = save.Coins;
    Grant(Multiplied(reward, multiplier));
    std::int64_t& tally = CoinTally(save.Lifetime, source);
    tally = SaturatingAdd(tally, std::max<std::int64_t>(0, save.Coins - coinsBefore));
    persist();
    Changed.Raise();
}

void RewardService::Grant(const RewardGrant& reward)
{
    switch (reward.Type) {
    case RewardType::Coins:
        save.Coins = std::max(0, SaturatingAdd(save.Coins, reward.Amount));
        break;
    case RewardType::RemoveCharge:
        // The division drops the remainder: a price of 100 makes a surplus charge worth 33 coins.
        AddCharges(save.RemoveCharges, reward.Amount, economy.RemovePrice / RemoveRefundDivisor);
        break;
    case RewardType::RerollCharge:
        AddCharges(save.RerollCharges, reward.Amount, economy.RerollPrice / RerollRefundDivisor);
        break;
    case RewardType::Theme:
        if (!IsBlank(reward.ContentId))
            AddId(save.UnlockedThemeIds, reward.ContentId);
        break;
    }
}

void RewardService::AddCharges(int& charges, int amount, int overflowCoinValue)
{
    const int sum = SaturatingAdd(charges, amount);
    // With a cap of 5, 4 charges held and 3 granted, the sum is 7: 5 are kept and 2 are paid out.
    // Each brings at least one coin, even when its value was rounded down to 0.
    charges = std::min(sum, std::max(0, economy.MaxBoosterCharges));
    save.Coins = SaturatingAdd(save.Coins, SaturatingMultiply(sum - charges, std::max(1, overflowCoinValue)));
}

} // namespace Vesperloom
