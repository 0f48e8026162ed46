#include "Engine/Render/ThinPicture.h"

namespace Vesperloom {

namespace {

/// The quad is grown to take in the pixels that the stroke only grazes. This is enough down to a sixth of a pixel.
constexpr Box GrownUv{{-0.25f, -3}, {1.25f, 4}};

constexpr const char* ShaderSource = R"(
vec4 Shade(vec4 texel, vec2 uv)
{
    vec2 pixel = sqrt(dFdx(uv) * dFdx(uv) + dFdy(uv) * dFdy(uv));
    vec2 low = clamp(uv - pixel * 0.5, 0.0, 1.0);
    vec2 high = clamp(uv + pixel * 0.5, 0.0, 1.0);
    vec2 covered = (high - low) / pixel;
    return texture(picture, (low + high) * 0.5) * covered.x * covered.y;
})";

} // namespace

void DrawThinPicture(Renderer& renderer, const Texture& picture, Color tint, const Affine& transform, Box quad)
{
    static const Material material(std::make_shared<const Shader>("ThinPicture", ShaderSource));
    renderer.DrawQuad({&picture, &material, tint}, transform, {quad.At(GrownUv.Min), quad.At(GrownUv.Max)}, GrownUv);
}

} // namespace Vesperloom
