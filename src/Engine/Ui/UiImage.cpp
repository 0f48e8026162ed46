/*
 * Draws one rectangle in the way its type asks for. Filled images are cut short, sliced ones
 * become up to nine quads, and thin ones go to their own routine. Sliced and thin images without a
 * sprite fall through to the simple drawing.
 */
#include "Engine/Ui/UiImage.h"

#include "Engine/Render/ThinPicture.h"

#include <array>

namespace Vesperloom {

namespace {

/// At this density, a pixel of a sprite is one canvas unit.
constexpr float ReferencePixelsPerUnit = 100;

/// The four lines that cut one axis in three. Borders that don't fit shrink until they meet.
std::array<float, 4> Cuts(float low, float high, float lowBorder, float highBorder)
{
    const float both = lowBorder + highBorder;
    // Borders of 30 and 10 on a length of 20 are halved, which puts both inner cuts at 15.
    const float squeeze = both > high - low ? (high - low) / both : 1;
    return {low, low + lowBorder * squeeze, high - highBorder * squeeze, high};
}

} // namespace

void UiImage::Draw(Renderer& renderer, const Affine& toScreen, Box box, Color color)
{
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    const Brush brush{Picture ? &Picture->GetTexture() : nullptr, Effect.get(), color};

    if (Type == ImageType::Filled) {
        // The same fraction cuts the rectangle and the texture, so a fill of 0.25 reveals the left
        // quarter without squeezing it.
        const Vec2 filled{Clamp01(FillAmount), 1};
        renderer.DrawQuad(brush, toScreen, {box.Min, box.At(filled)}, {{0, 0}, filled});
    } else if (Type == ImageType::Sliced && Picture) {
        DrawSliced(renderer, brush, toScreen, box);
    } else if (Type == ImageType::Thin && Picture) {
        DrawThinPicture(renderer, Picture->GetTexture(), color, toScreen, box);
    } else {
        if (PreserveAspect && Picture) {
            // The smaller scale fits both ways: a sprite of 100 by 50 in a square of 200 is drawn
            // 200 by 100.
            const Vec2 scales = box.Size() / Picture->PixelSize();
            box = Box::Around(box.Centre(), Picture->PixelSize() * std::min(scales.X, scales.Y));
        }
        renderer.DrawPicture(brush, toScreen, box);
    }
}

void UiImage::DrawSliced(Renderer& renderer, const Brush& brush, const Affine& toScreen, Box box) const
{
    const auto [left, bottom, right, top] = Border.value_or(Picture->Border());
    const Vec2 pixels = Picture->PixelSize();
    // Canvas units to a border pixel. At 200 pixels per unit and a multiplier of 1 it is 0.5, so a
    // border of 20 pixels takes 10 units. The lower limit keeps the divisor from reaching zero
    // through the multiplier.
    const float unit = ReferencePixelsPerUnit / (Picture->PixelsPerUnit() * std::max(PixelsPerUnitMultiplier, 0.01f));

    const auto x = Cuts(box.Min.X, box.Max.X, left * unit, right * unit);
    const auto y = Cuts(box.Min.Y, box.Max.Y, bottom * unit, top * unit);
    // Texture cuts use the border in pixels without `unit`, so a thinner border on screen still
    // shows the whole border of the sprite.
    const auto u = Cuts(0, 1, left / pixels.X, right / pixels.X);
    const auto v = Cuts(0, 1, bottom / pixels.Y, top / pixels.Y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Skips empty cells, such as the middle when the borders meet or the edge where a
            // border is zero.
            if (x[column] < x[column + 1] && y[row] < y[row + 1])
                renderer.DrawQuad(brush, toScreen, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                                  {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
        }
    }
}

} // namespace Vesperloom
