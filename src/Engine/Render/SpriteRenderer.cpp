#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/GameObject.h"

namespace Vesperloom {

int SpriteRenderer::TextureSerial() const
{
    return Picture ? Picture->GetTexture().Serial() : 0;
}

void SpriteRenderer::Draw(Renderer& renderer) const
{
    if (Picture) {
        renderer.DrawPicture({.Picture = &Picture->GetTexture(), .Tint = Tint}, Object().DrawnToWorld(),
                             Box::Around({}, Picture->WorldSize()));
    }
}

} // namespace Vesperloom
