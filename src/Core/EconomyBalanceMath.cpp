/*
 * Turns scores and rewards into coin amounts. Negative settings and inputs count as 0, and sums
 * and products saturate, so odd data cannot give a negative or wrapped result.
 */
#include "Core/EconomyBalanceMath.h"

#include "Base/Maths.h"

namespace Vesperloom {

int EconomyBalanceMath::CalculateRunCoins(const EconomyConfigSO* economy, int score)
{
    if (!economy)
        return 0;
    // The division drops the remainder, and the lower bound of 1 prevents a division by zero.
    const int forScore = std::max(0, score) / std::max(1, economy->RunScorePerCoin);
    // With the default settings a score of 3000 pays 2 + 4 = 6 coins, and from 9750 on the cap of
    // 15 holds.
    return std::min(std::max(0, economy->RunCoinCap), SaturatingAdd(std::max(0, economy->RunBaseCoins), forScore));
}

int EconomyBalanceMath::CoinEquivalent(const EconomyConfigSO* economy, const RewardGrant& reward)
{
    if (!economy)
        return 0;
    const int amount = std::max(0, reward.Amount);
    switch (reward.Type) {
    case RewardType::Coins:
        return amount;
    case RewardType::RemoveCharge:
        return SaturatingMultiply(amount, std::max(0, economy->RemovePrice));
    case RewardType::RerollCharge:
        return SaturatingMultiply(amount, std::max(0, economy->RerollPrice));
    default:
        return 0;
    }
}

} // namespace Vesperloom
