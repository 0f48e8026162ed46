#pragma once

#include "Engine/Render/WorldGraphic.h"

namespace Vesperloom {

/// Shows a straight line between two points of the world.
class LineRenderer : public WorldGraphic {
public:
    Vec2 From;
    Vec2 To;
    float Width = 0.1f;

private:
    int TextureSerial() const override { return 0; }
    void Draw(Renderer& renderer) const override;
};

} // namespace Vesperloom
