#pragma once

#include "Core/EconomyConfigSO.h"

namespace Vesperloom {

/// The coin arithmetic of a run. Without an economy asset everything is worth 0.
namespace EconomyBalanceMath {

int CalculateRunCoins(const EconomyConfigSO* economy, int score);

/// What the reward would cost in the shop.
int CoinEquivalent(const EconomyConfigSO* economy, const RewardGrant& reward);

} // namespace EconomyBalanceMath

} // namespace Vesperloom
