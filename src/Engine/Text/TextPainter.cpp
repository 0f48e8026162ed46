/*
 * Draws an arranged text as coats, each of which paints the same glyph quads with its own growth,
 * softness and hollowness. The distance fields in the font's pages make this possible without new
 * pictures, as the shader decides where a letter's edge lies. PaintText chooses the coats and
 * their order, and MaterialOf keeps one material for each distinct coat.
 */
#include "Engine/Text/TextPainter.h"

#include "Engine/Render/Renderer.h"

namespace Vesperloom {

namespace {

// In ems.
constexpr float FieldReach = static_cast<float>(DistanceField::Spread) / DistanceField::TexelsPerEm;
constexpr float BoldGrowth = 0.006f;
constexpr float OutlinePerWidth = 0.29f;
constexpr float ShadowDrop = 0.055f;
constexpr float ShadowSoftness = 0.03f;
constexpr float UnderlineDrop = 0.11f;
constexpr float UnderlineThickness = 0.07f;

// The stored distance becomes ems: a texel of 128 gives 0, on the edge, and one of 64 lies half
// the reach outside. `pixel` is a screen pixel in ems, and coverage climbs from 0 to 1 across that
// or the softness, whichever is greater.
constexpr const char* ShaderSource = R"(
uniform float reach;
uniform float pageEms;
uniform float growth;
uniform float softness;
uniform float hollow;

vec4 Shade(vec4 texel, vec2 uv)
{
    float inside = (texel.r * 255.0 / 128.0 - 1.0) * reach;
    float pixel = length(dFdx(uv)) * pageEms;
    float coverage = clamp((inside + growth) / max(pixel, softness) + 0.5, 0.0, 1.0);
    // A rim ends a pixel inside the letter: no gap opens between them, and it doesn't show through a fading letter.
    return vec4(coverage * (1.0 - hollow * clamp(inside / pixel - 0.5, 0.0, 1.0)));
})";

/// The letters once over, grown by some ems.
struct Coat {
    float Growth = 0;
    float Softness = 0;
    bool Hollow = false;

    // The ordering lets a coat be the key of a map.
    auto operator<=>(const Coat&) const = default;
};

// Sets a material's values once, when its coat is first asked for. Entries of a std::map don't
// move, so the reference stays good, but each new outline width that is drawn adds a material that
// is never removed.
const Material& MaterialOf(const Coat& coat)
{
    static const auto shader = std::make_shared<const Shader>("Text", ShaderSource);
    static std::map<Coat, Material> materials;

    const auto [entry, isNew] = materials.try_emplace(coat, shader);
    Material& material = entry->second;
    if (isNew) {
        material.SetFloat("reach", FieldReach);
        material.SetFloat("pageEms", static_cast<float>(GlyphAtlas::PageSize) / DistanceField::TexelsPerEm);
        material.SetFloat("growth", coat.Growth);
        material.SetFloat("softness", coat.Softness);
        material.SetFloat("hollow", coat.Hollow);
    }
    return material;
}

void PaintCoat(Renderer& renderer, const Affine& toScreen, Font& font, const TextLayout& layout, const Coat& coat,
               Color tint)
{
    const float size = layout.Size();
    const float pixelsPerEm = toScreen.AxisX.Length() * size;
    if (tint.A <= 0 || pixelsPerEm <= 0)
        return;

    // Every pixel filled costs, so the part of a field's margin that this coat does not reach is left out.
    constexpr float halfTexel = 0.5f / DistanceField::TexelsPerEm;
    // A coat needs its growth, its softness and one pixel beyond the edge. With a reach of 11 /
    // 64, about 0.172 ems, no growth or softness, and 50 pixels to an em, 0.172 - 0.02 = 0.152 ems
    // go from each side. At least half a texel goes, because fields touch on the page and a sample
    // at the very border could blend in a neighbour.
    const Vec2 trim = Square(std::max(FieldReach - coat.Growth - coat.Softness - 1 / pixelsPerEm, halfTexel));
    // The same trim as a fraction of a page; the two must agree, or the letters would stretch.
    const Vec2 uvTrim = trim * DistanceField::TexelsPerEm / GlyphAtlas::PageSize;

    const Material& material = MaterialOf(coat);
    for (const auto& [glyph, pen] : layout.Glyphs()) {
        if (const auto& [page, uv, quad] = font.PictureOf(*glyph); page)
            renderer.DrawQuad({page, &material, tint}, toScreen,
                              {pen + (quad.Min + trim) * size, pen + (quad.Max - trim) * size},
                              {uv.Min + uvTrim, uv.Max - uvTrim});
    }
}

void PaintUnderlines(Renderer& renderer, const Affine& toScreen, const TextLayout& layout, Color tint)
{
    // Keeps the underline of a small text at least a pixel thick. The floor avoids a division by
    // zero when the transform is flat.
    const float onePixel = 1 / std::max(toScreen.AxisY.Length(), 0.01f);
    const float thickness = std::max(UnderlineThickness * layout.Size(), onePixel);
    for (const auto& line : layout.Lines()) {
        const Vec2 topLeft = line.Origin - Vec2{0, UnderlineDrop * layout.Size()};
        renderer.DrawQuad({.Tint = tint}, toScreen, {topLeft - Vec2{0, thickness}, topLeft + Vec2{line.Width, 0}});
    }
}

} // namespace

void PaintText(Renderer& renderer, const Affine& toScreen, Font& font, const TextLayout& layout,
               const TextFormat& format, const TextInk& ink)
{
    const Color fade = White.WithAlpha(ink.Fill.A);
    const float letters = format.Bold ? BoldGrowth : 0;
    // The rim starts from the letters' own growth, so bold text keeps its full outline. A width of
    // 0.3 adds 0.087 ems.
    const float rim = letters + ink.Outline.Width * OutlinePerWidth;

    // The shift happens in the text's own space, so the shadow's distance scales and turns with
    // the text.
    const Affine lowered = toScreen * Affine{.Origin = {0, -ShadowDrop * layout.Size()}};
    // The shadow lies under the letters, where it would darken them as they fade, so it fades sooner.
    PaintCoat(renderer, lowered, font, layout, {rim, ShadowSoftness}, ink.Shadow * fade * fade);
    if (ink.Outline.Width > 0)
        PaintCoat(renderer, toScreen, font, layout, {.Growth = rim, .Hollow = true}, ink.Outline.Tint * fade);
    PaintCoat(renderer, toScreen, font, layout, {letters}, ink.Fill);
    if (format.Underline)
        PaintUnderlines(renderer, toScreen, layout, ink.Fill);
}

} // namespace Vesperloom
