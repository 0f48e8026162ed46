#pragma once

#include "Base/AssetRef.h"
#include "Engine/Render/Texture.h"

namespace Vesperloom {

/// The edges, in pixels, that keep their size when a sprite is drawn sliced.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A whole texture with a size in the world, centred on its pivot.
class Sprite {
public:
    Sprite(AssetRef<Texture> picture, float density, SpriteBorder edges = {})
        : texture(std::move(picture)), pixelsPerUnit(density), border(edges)
    {}

    const Texture& GetTexture() const { return *texture; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const SpriteBorder& Border() const { return border; }

    Vec2 PixelSize() const { return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}; }
    Vec2 WorldSize() const { return PixelSize() / pixelsPerUnit; }

private:
    AssetRef<Texture> texture;
    float pixelsPerUnit;
    SpriteBorder border;
};

} // namespace Vesperloom
