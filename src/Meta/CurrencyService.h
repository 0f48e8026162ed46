#pragma once

#include "Base/Event.h"
#include "Core/SaveData.h"
#include "Meta/PersistCallback.h"

namespace Vesperloom {

/// Spends booster charges in a run and sells them in the shop. A refusal changes, writes and raises nothing.
class CurrencyService {
public:
    /// Raised for spends and purchases only. A screen that shows balances also listens to RewardService::Changed.
    Event<> Changed;

    CurrencyService(SaveData& save, const EconomyConfigSO& economy, PersistCallback persist);

    int Coins() const { return save.Coins; }
    int RemoveCharges() const { return save.RemoveCharges; }
    int RerollCharges() const { return save.RerollCharges; }

    bool TrySpendRemoveCharge();
    bool TrySpendRerollCharge();
    bool TryBuyRemove();
    bool TryBuyReroll();

private:
    bool TrySpend(int& charges, int& timesUsed);
    bool TryBuy(int price, int& charges, int& timesPurchased);

    SaveData& save;
    const EconomyConfigSO& economy;
    PersistCallback persist;
};

} // namespace Vesperloom
