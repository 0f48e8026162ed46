#pragma once

#include "Base/Maths.h"

namespace Vesperloom {

/// Whether a press at that point of the screen would land on the UI, and so is not meant for the world.
bool IsOverUi(Vec2 screenPixels);

} // namespace Vesperloom
