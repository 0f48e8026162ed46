#pragma once

#include "Bench/Measure.h"

// Each of these starts a game, so each needs a process of its own.

namespace Vesperloom {

/// Physics steps, whole frames, draw calls and allocations, with a jar of 20 creatures and one of 80.
Figures MeasureJar();

/// Saves, and the frames with a merge in runs that a bot plays.
Figures MeasurePlay();

/// Goes through every screen from the start, at a player's pace: the worst frames on the way, and the memory it takes.
Figures MeasureTour();

} // namespace Vesperloom
