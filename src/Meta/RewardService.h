#pragma once

#include "Base/Event.h"
#include "Core/SaveData.h"
#include "Meta/PersistCallback.h"

namespace Vesperloom {

/// The one path by which the player is granted anything.
class RewardService {
public:
    /// Raised after every grant, even one that changed nothing.
    Event<> Changed;

    RewardService(SaveData& save, const EconomyConfigSO& economy, PersistCallback persist);

    /// The reward as that multiplier makes it: never less than once, and a world only once.
    static RewardGrant Multiplied(RewardGrant reward, int multiplier);

    /// Charges above the cap are paid in coins. The coins gained are booked under `source`.
    void Apply(const RewardGrant& reward, int multiplier, RewardSource source);

private:
    void Grant(const RewardGrant& reward);
    void AddCharges(int& charges, int amount, int overflowCoinValue);

    SaveData& save;
    const EconomyConfigSO& economy;
    PersistCallback persist;
};

} // namespace Vesperloom
