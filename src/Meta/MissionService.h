#pragma once

#include "Core/GameplayEventBus.h"
#include "Core/MissionCatalogSO.h"
#include "Meta/RewardService.h"

#include <vector>

namespace Vesperloom {

struct MissionProgress {
    MissionDefinition Definition;
    int Current = 0;
    /// Its coins are already paid.
    bool Completed = false;
};

/// The missions of the current run: drawn by its seed, paid the moment they complete, and never saved.
class MissionService {
public:
    static constexpr std::size_t MissionsPerRun = 3;

    Event<> Changed;
    Event<MissionProgress> Completed;

    MissionService(const MissionCatalogSO& catalog, GameplayEventBus& eventBus, RewardService& rewards);

    /// In draw order, at most one for each metric.
    const std::vector<MissionProgress>& Active() const { return active; }

    void BeginRun(std::string runId, int seed, int highestKnownLevel);

private:
    void OnStat(const GameplayStatEvent& stat);

    const MissionCatalogSO& catalog;
    RewardService& rewards;
    std::vector<MissionProgress> active;
    std::string activeRunId;
    Subscription listening;
};

} // namespace Vesperloom
