/*
 * Attaches sprites to new child objects and limits the time step of world animations.
 */
#include "Gameplay/WorldDrawing.h"

#include "Engine/Engine.h"

namespace Vesperloom {

SpriteRenderer& CreateRenderer(std::string_view name, GameObject& parent, SpriteRef sprite, int order, Color tint)
{
    auto& renderer = parent.CreateChild(name).AddComponent<SpriteRenderer>();
    renderer.Picture = std::move(sprite);
    renderer.SortingOrder = order;
    renderer.Tint = tint;
    return renderer;
}

float AnimationStep()
{
    constexpr float maximumAnimationStep = 1.0f / 30;
    // A frame of 0.1 seconds advances an animation by only about 0.033.
    return std::min(Engine::Time().Delta(), maximumAnimationStep);
}

} // namespace Vesperloom
