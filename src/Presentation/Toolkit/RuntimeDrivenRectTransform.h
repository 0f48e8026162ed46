#pragma once

#include "Engine/Scene/Component.h"

namespace Vesperloom {

/// Marks an element that code places, and that layout templates therefore never move.
class RuntimeDrivenRectTransform : public Component {};

} // namespace Vesperloom
