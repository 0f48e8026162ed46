#pragma once

namespace Vesperloom {

class SceneManager;

/// Makes the objects of the game scene: the camera, the container, and the context that brings them to life.
void BuildGameScene(SceneManager& scenes);

} // namespace Vesperloom
