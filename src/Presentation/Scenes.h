#pragma once

#include "Core/SceneNames.h"

namespace Vesperloom {

class SceneManager;

/// Makes the game's scenes known to the engine.
void RegisterScenes(SceneManager& scenes);

} // namespace Vesperloom
