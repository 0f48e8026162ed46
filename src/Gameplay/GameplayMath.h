#pragma once

#include "Base/Event.h"
#include "Core/GameBalanceSO.h"
#include "Core/PieceCatalogSO.h"
#include "Core/RuntimeContracts.h"

#include <optional>

namespace Vesperloom {

/// What merges are worth, before a golden creature doubles it. A level without a definition is worth 0.
namespace ScoreCalculator {

int MergePoints(const PieceDefinition* definition, int combo, const GameBalanceSO& balance);
int AwakeningPoints(const PieceDefinition* finalDefinition, int combo, const GameBalanceSO& balance);

} // namespace ScoreCalculator

/// Counts the merges that one drop sets off.
class ComboSystem {
public:
    int Current() const { return current; }
    int Best() const { return best; }

    void Reset() { *this = {}; }
    void BeginChain(int chainId);

    /// Counts one merge, and gives its place in the chain.
    int RegisterInChain(int chainId);

private:
    std::optional<int> activeChainId;
    int current = 0;
    int best = 0;
};

/// The state of a run, which announces each real change.
class RunStateMachine {
public:
    Event<RunState> Changed;

    RunState Current() const { return current; }
    void Set(RunState state);

private:
    RunState current = RunState::Preparing;
};

namespace DangerProgressMath {

/// The danger timer one step later: it rises while there is an offender and it is not suspended, and else falls.
float Step(float timer, bool offender, bool suspended, float deltaTime, float decayMultiplier);

} // namespace DangerProgressMath

} // namespace Vesperloom
