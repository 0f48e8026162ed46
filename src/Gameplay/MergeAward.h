#pragma once

#include "Base/Maths.h"

namespace Vesperloom {

/// What one merge or awakening scored.
struct MergeAward {
    /// Golden doubling included.
    int Points = 0;
    int Combo = 0;
    /// Of the new creature; the top level for an awakening.
    int Level = 0;
    /// In the world.
    Vec2 Position;
    bool IsAwakening = false;
    bool IsGolden = false;
};

} // namespace Vesperloom
