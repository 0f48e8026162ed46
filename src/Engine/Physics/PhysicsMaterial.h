#pragma once

#include "Base/Json.h"

namespace Vesperloom {

/// How a collider's surface grips and bounces.
struct PhysicsMaterial {
    float Friction = 0.4f;
    float Bounciness = 0;

    void Fields(JsonArchive& field)
    {
        field("Friction", Friction);
        field("Bounciness", Bounciness);
    }
};

} // namespace Vesperloom
