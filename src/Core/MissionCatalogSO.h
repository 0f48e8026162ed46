#pragma once

#include <string>
#include <vector>

namespace Vesperloom {

class JsonArchive;

enum class MissionScope { Run, Lifetime, Daily };
enum class MissionMetric { MergeCount, CreateLevel, Score, Combo, RunsPlayed };

struct MissionDefinition {
    std::string Id;
    std::string Description;
    MissionScope Scope = MissionScope::Run;
    MissionMetric Metric = MissionMetric::MergeCount;
    int Target = 0;
    /// The mission is offered once the player has discovered the level below this one.
    int RequiredKnownLevel = 0;
    int RewardCoins = 0;

    void Fields(JsonArchive& field);
};

/// The pool from which a run's missions are drawn.
class MissionCatalogSO {
public:
    MissionCatalogSO() = default;
    explicit MissionCatalogSO(std::vector<MissionDefinition> pool) : missions(std::move(pool)) {}

    const std::vector<MissionDefinition>& Missions() const { return missions; }

    void Fields(JsonArchive& field);

private:
    std::vector<MissionDefinition> missions;
};

} // namespace Vesperloom
