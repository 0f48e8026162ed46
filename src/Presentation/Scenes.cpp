/*
 * Registers one builder function per scene name. The bootstrap and home builders here each create
 * a single object whose component sets up the rest, while the game scene's builder comes from its
 * own header.
 */
#include "Presentation/Scenes.h"

#include "Engine/Scene/SceneManager.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Game/GameScene.h"
#include "Presentation/Home/HomeSceneContext.h"

namespace Vesperloom {

namespace {

void BuildBootstrapScene(SceneManager& scenes)
{
    scenes.CreateObject("AppBootstrapper").AddComponent<AppBootstrapper>();
}

void BuildHomeScene(SceneManager& scenes)
{
    scenes.CreateObject("HomeSceneContext").AddComponent<HomeSceneContext>();
}

} // namespace

void RegisterScenes(SceneManager& scenes)
{
    // Only the functions are handed over; nothing is built by these lines.
    scenes.Register(SceneNames::Bootstrap, BuildBootstrapScene);
    scenes.Register(SceneNames::Home, BuildHomeScene);
    scenes.Register(SceneNames::Game, BuildGameScene);
}

} // namespace Vesperloom
