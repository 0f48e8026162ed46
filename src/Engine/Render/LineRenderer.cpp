/*
 * Draws a line as one quad, with one axis along it and one across.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Render/Renderer.h"

namespace Vesperloom {

void LineRenderer::Draw(Renderer& renderer) const
{
    const Vec2 along = To - From;
    // A length of 0 would be divided by below.
    if (along == Vec2{})
        return;
    const Vec2 across = Vec2{-along.Y, along.X} * (Width / along.Length());
    renderer.DrawQuad({.Tint = Tint}, {along, across, From}, {{0, -0.5f}, {1, 0.5f}});
}

} // namespace Vesperloom
