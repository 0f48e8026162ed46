#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Graphic.h"

#include <optional>

namespace Vesperloom {

class Material;
struct Brush;

enum class ImageType {
    Simple,
    /// The sprite's border keeps its size and the rest stretches. A sprite without a border is drawn simple.
    Sliced,
    /// Only the part up to FillAmount, from the left.
    Filled,
    /// Squeezed into a fine horizontal line, with smooth edges however the object is turned.
    Thin,
};

/// A sprite in a rectangle; without a sprite, a block of its tint.
class UiImage : public Graphic {
public:
    SpriteRef Picture;
    ImageType Type = ImageType::Simple;
    /// A simple image keeps the sprite's shape, centred in the rectangle.
    bool PreserveAspect = false;
    float FillAmount = 1;
    /// Above 1 makes a sliced border thinner.
    float PixelsPerUnitMultiplier = 1;
    /// Slices the sprite here, and not at its own border.
    std::optional<SpriteBorder> Border;
    AssetRef<Material> Effect;

private:
    void Draw(Renderer& renderer, const Affine& toScreen, Box box, Color color) override;
    void DrawSliced(Renderer& renderer, const Brush& brush, const Affine& toScreen, Box box) const;
};

} // namespace Vesperloom
