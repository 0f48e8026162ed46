#pragma once

#include "Base/Maths.h"
#include "Engine/Engine.h"
#include "Engine/Scene/GameTime.h"
#include "Engine/Scene/Routine.h"

namespace Vesperloom {

/// Takes an alpha from 1 to 0 in real time. The alpha must outlive the routine.
inline Routine FadeOut(float* alpha, float perSecond)
{
    for (*alpha = 1; *alpha > 0; *alpha = MoveTowards(*alpha, 0, perSecond * Engine::Time().UnscaledDelta()))
        co_yield Wait::NextFrame();
}

} // namespace Vesperloom
