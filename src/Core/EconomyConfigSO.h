#pragma once

#include "Core/RuntimeContracts.h"

#include <string>
#include <vector>

namespace Vesperloom {

struct LoginRewardDefinition {
    /// 1 to 7.
    int Day = 1;
    RewardGrant Reward;

    void Fields(JsonArchive& field);
};

/// Prices, rewards and the login calendar.
class EconomyConfigSO {
public:
    int StartingRemoveCharges = 3;
    int StartingRerollCharges = 3;
    int MaxBoosterCharges = 5;
    int RemovePrice = 100;
    int RerollPrice = 60;
    int DailyRewardCoins = 100;
    int DailyTargetScore = 1000;
    int RunBaseCoins = 2;
    int RunScorePerCoin = 750;
    int RunCoinCap = 15;
    std::string DaySevenThemeId = "moonlight";
    /// Paid in place of a login world that the player already owns.
    int RepeatDaySevenCoins = 200;

    EconomyConfigSO() = default;
    explicit EconomyConfigSO(std::vector<LoginRewardDefinition> calendar) : loginRewards(std::move(calendar)) {}

    const std::vector<LoginRewardDefinition>& LoginRewards() const { return loginRewards; }

    void Fields(JsonArchive& field);

private:
    std::vector<LoginRewardDefinition> loginRewards;
};

} // namespace Vesperloom
