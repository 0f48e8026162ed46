#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Render/WorldGraphic.h"

namespace Vesperloom {

/// Shows a sprite at its object's pose.
class SpriteRenderer : public WorldGraphic {
public:
    SpriteRef Picture;
    /// Smooths the edges of a sprite that is squeezed into a fine line.
    bool IsThin = false;

private:
    int TextureSerial() const override;
    void Draw(Renderer& renderer) const override;
};

} // namespace Vesperloom
