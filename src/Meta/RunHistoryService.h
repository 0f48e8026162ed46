#pragma once

#include "Core/GameplayEventBus.h"
#include "Core/IClock.h"
#include "Core/SaveData.h"
#include "Meta/PersistCallback.h"

#include <vector>

namespace Vesperloom {

/// Records the latest finished runs of every mode.
class RunHistoryService {
public:
    static constexpr int Capacity = 100;

    Event<> Changed;

    RunHistoryService(SaveData& save, GameplayEventBus& eventBus, const IClock& clock, PersistCallback persist);

    int Count() const { return static_cast<int>(save.RunHistory.size()); }

    /// By score, the later run first among equals. A negative limit gives them all.
    std::vector<RunHistoryEntryData> GetBestRuns(int limit) const;

private:
    void OnStat(const GameplayStatEvent& stat);

    SaveData& save;
    const IClock& clock;
    PersistCallback persist;
    Subscription listening;
};

} // namespace Vesperloom
