/*
 * Ties the economy settings and the login calendar to their archive keys, each calendar day
 * through its own Fields. Nothing is range-checked here, which is why the coin arithmetic clamps
 * what it reads.
 */
#include "Core/EconomyConfigSO.h"

#include "Base/Json.h"

namespace Vesperloom {

void LoginRewardDefinition::Fields(JsonArchive& field)
{
    field("Day", Day);
    field("Reward", Reward);
}

void EconomyConfigSO::Fields(JsonArchive& field)
{
    // The strings are the keys of the stored data, so a renamed member must keep its old string.
    field("StartingRemoveCharges", StartingRemoveCharges);
    field("StartingRerollCharges", StartingRerollCharges);
    field("MaxBoosterCharges", MaxBoosterCharges);
    field("RemovePrice", RemovePrice);
    field("RerollPrice", RerollPrice);
    field("DailyRewardCoins", DailyRewardCoins);
    field("DailyTargetScore", DailyTargetScore);
    field("RunBaseCoins", RunBaseCoins);
    field("RunScorePerCoin", RunScorePerCoin);
    field("RunCoinCap", RunCoinCap);
    field("DaySevenThemeId", DaySevenThemeId);
    field("RepeatDaySevenCoins", RepeatDaySevenCoins);
    field("loginRewards", loginRewards);
}

} // namespace Vesperloom
