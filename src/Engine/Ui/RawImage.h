#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Graphic.h"

namespace Vesperloom {

/// A whole texture stretched over a rectangle, such as a video's frames. Without one it shows nothing.
class RawImage : public Graphic {
public:
    AssetRef<Texture> Picture;

private:
    void Draw(Renderer& renderer, const Affine& toScreen, Box box, Color color) override
    {
        if (Picture)
            renderer.DrawQuad({.Picture = Picture.get(), .Tint = color}, toScreen, box);
    }
};

} // namespace Vesperloom
