#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace Vesperloom {

/// A new child at the parent's origin that shows a sprite.
SpriteRenderer& CreateRenderer(std::string_view name, GameObject& parent, SpriteRef sprite, int order,
                               Color tint = White);

/// How far an animation in the world advances in this frame: scaled time, but never so much that a slow frame would
/// swallow a short effect.
float AnimationStep();

} // namespace Vesperloom
