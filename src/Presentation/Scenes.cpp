#include "Presentation/Scenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Game/GameScene.h"

namespace Vesperloom {

namespace {

void BuildBootstrapScene(SceneManager& scenes)
{
    scenes.CreateObject("AppBootstrapper").AddComponent<AppBootstrapper>();
}

} // namespace

void RegisterScenes(SceneManager& scenes)
{
    scenes.Register(SceneNames::Bootstrap, BuildBootstrapScene);
    scenes.Register(SceneNames::Game, BuildGameScene);
}

} // namespace Vesperloom
