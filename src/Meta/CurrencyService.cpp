/*
 * Moves coins and booster charges within the save and keeps lifetime totals beside them. The four
 * public operations pass references to their own fields into TrySpend or TryBuy, which check
 * first, then change the save, persist and raise Changed.
 */
#include "Meta/CurrencyService.h"

namespace Vesperloom {

CurrencyService::CurrencyService(SaveData& save, const EconomyConfigSO& economy, PersistCallback persist)
    : save(save), economy(economy), persist(std::move(persist))
{}

bool CurrencyService::TrySpendRemoveCharge()
{
    return TrySpend(save.RemoveCharges, save.Lifetime.RemoveBoostersUsed);
}

bool CurrencyService::TrySpendRerollCharge()
{
    return TrySpend(save.RerollCharges, save.Lifetime.RerollBoostersUsed);
}

bool CurrencyService::TryBuyRemove()
{
    // A negative configured price counts as free; subtracting it would otherwise hand out coins.
    return TryBuy(std::max(0, economy.RemovePrice), save.RemoveCharges, save.Lifetime.RemoveBoostersPurchased);
}

bool CurrencyService::TryBuyReroll()
{
    return TryBuy(std::max(0, economy.RerollPrice), save.RerollCharges, save.Lifetime.RerollBoostersPurchased);
}

bool CurrencyService::TrySpend(int& charges, int& timesUsed)
{
    if (charges <= 0)
        return false;
    --charges;
    timesUsed = SaturatingAdd(timesUsed, 1);
    persist();
    Changed.Raise();
    return true;
}

bool CurrencyService::TryBuy(int price, int& charges, int& timesPurchased)
{
    // Both limits are checked before anything changes. Coins can't fall below zero, and a charge
    // is added only while the count is under the maximum.
    if (save.Coins < price || charges >= economy.MaxBoosterCharges)
        return false;
    save.Coins -= price;
    ++charges;
    save.Lifetime.CoinsSpentOnBoosters = SaturatingAdd(save.Lifetime.CoinsSpentOnBoosters, price);
    timesPurchased = SaturatingAdd(timesPurchased, 1);
    persist();
    Changed.Raise();
    return true;
}

} // namespace Vesperloom
