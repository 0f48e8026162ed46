/*
 * Works out merge points, combo counts, run state changes and the danger timer without touching
 * the scene.
 */
#include "Gameplay/GameplayMath.h"

namespace Vesperloom {

int ScoreCalculator::MergePoints(const PieceDefinition* definition, int combo, const GameBalanceSO& balance)
{
    if (!definition)
        return 0;
    // The first merge counts once and each further one adds a step, up to the cap: a step of 0.25
    // makes combo 3 worth 1.5 times.
    const float multiplier = std::min(balance.ComboMultiplierCap, 1 + balance.ComboStep * std::max(0, combo - 1));
    return std::max(0, RoundToEven(multiplier * definition->MergeScore));
}

int ScoreCalculator::AwakeningPoints(const PieceDefinition* finalDefinition, int combo, const GameBalanceSO& balance)
{
    return RoundToEven(std::max(1.0f, balance.AwakeningScoreMultiplier) * MergePoints(finalDefinition, combo, balance));
}

void ComboSystem::BeginChain(int chainId)
{
    // A repeated id keeps the count, so RegisterInChain can call this for every merge.
    if (std::exchange(activeChainId, chainId) != chainId)
        current = 0;
}

int ComboSystem::RegisterInChain(int chainId)
{
    BeginChain(chainId);
    best = std::max(best, ++current);
    return current;
}

void RunStateMachine::Set(RunState state)
{
    if (std::exchange(current, state) != state)
        Changed.Raise(state);
}

float DangerProgressMath::Step(float timer, bool offender, bool suspended, float deltaTime, float decayMultiplier)
{
    const float elapsed = std::max(0.0f, deltaTime);
    if (offender && !suspended)
        return timer + elapsed;
    // The timer falls at least as fast as it rises, and stops at 0.
    return std::max(0.0f, timer - elapsed * std::max(1.0f, decayMultiplier));
}

} // namespace Vesperloom
