/*
 * Draws one sprite centred on its object's origin, through the renderer's plain path or as a thin
 * stroke, and nothing when it has no sprite.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/ThinPicture.h"
#include "Engine/Scene/GameObject.h"

namespace Vesperloom {

int SpriteRenderer::TextureSerial() const
{
    // Serials start at 1, so 0 stands apart from every texture.
    return Picture ? Picture->GetTexture().Serial() : 0;
}

void SpriteRenderer::Draw(Renderer& renderer) const
{
    if (!Picture)
        return;
    const Box quad = Box::Around({}, Picture->WorldSize());
    if (IsThin)
        DrawThinPicture(renderer, Picture->GetTexture(), Tint, Object().DrawnToWorld(), quad);
    else
        renderer.DrawPicture({.Picture = &Picture->GetTexture(), .Tint = Tint}, Object().DrawnToWorld(), quad);
}

} // namespace Vesperloom
