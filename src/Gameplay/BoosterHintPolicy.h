#pragma once

#include "Core/RuntimeContracts.h"

namespace Vesperloom {

/// Says when to point a player in trouble, who has never used a booster, at the ones they own.
namespace BoosterHintPolicy {

inline constexpr float DangerThreshold = 0.42f;

constexpr bool ShouldShow(float dangerProgress, bool shownThisRun, bool boostersAllowed, bool tutorialOpen,
                          RunState state, int lifetimeUses, int removeCharges, int rerollCharges)
{
    const bool playing = state != RunState::Preparing && state != RunState::Paused && state != RunState::GameOver;
    return playing && dangerProgress >= DangerThreshold && lifetimeUses <= 0 && boostersAllowed && !shownThisRun &&
           !tutorialOpen && std::int64_t{removeCharges} + rerollCharges >= 1;
}

} // namespace BoosterHintPolicy

} // namespace Vesperloom
