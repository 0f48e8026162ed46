/*
 * Lays out the bare objects of the game scene: a camera, a container with its glass drawn in two
 * layers, and the colliders around it. The colliders get no place or size here, because
 * GameWorldView sets both from the balance of the run. The context goes in last, since it looks up
 * the camera and "World".
 */
#include "Presentation/Game/GameScene.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Gameplay/WorldDrawing.h"
#include "Presentation/Game/GameSceneContext.h"

namespace Vesperloom {

namespace {

constexpr Vec2 GlassCentre{0, -0.7f};
constexpr int BehindCreatures = -10;
constexpr int BetweenFacesAndEffects = 15;

void AddGlass(GameObject& container, std::string_view name, std::string_view spritePath, int order)
{
    CreateRenderer(name, container, Engine::Resources().LoadSprite(spritePath), order)
        .Object()
        .SetPosition(GlassCentre);
}

} // namespace

void BuildGameScene(SceneManager& scenes)
{
    auto& camera = scenes.CreateObject("MainCamera").AddComponent<Camera>();
    camera.LeastViewSize = {9.73f, 17.3f};
    camera.Background = {0.05f, 0.04f, 0.14f};

    GameObject& container = scenes.CreateObject("World").CreateChild("Container");
    AddGlass(container, "GlassBack", "Art/Containers/Glass/glass_back", BehindCreatures);
    AddGlass(container, "GlassFrontAndRim", "Art/Containers/Glass/glass_front", BetweenFacesAndEffects);

    GameObject& physics = container.CreateChild("ContainerPhysics");
    // GameWorldView finds these by their path under "World" and passes over a name that it cannot
    // find, so rename them in both places.
    for (const char* name : {"LeftWall", "RightWall", "Floor", "LeftGuard", "RightGuard"})
        physics.CreateChild(name).AddComponent<BoxCollider>();

    scenes.CreateObject("GameSceneContext").AddComponent<GameSceneContext>();
}

} // namespace Vesperloom
