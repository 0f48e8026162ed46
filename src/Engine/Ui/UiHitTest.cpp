/*
 * Any object the UI's own hit test finds counts.
 */
#include "Engine/Ui/UiHitTest.h"

#include "Engine/Engine.h"
#include "Engine/Ui/UiSystem.h"

namespace Vesperloom {

bool IsOverUi(Vec2 screenPixels)
{
    return Engine::Ui().HitTest(screenPixels) != nullptr;
}

} // namespace Vesperloom
