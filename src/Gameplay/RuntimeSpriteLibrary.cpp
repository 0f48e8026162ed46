/*
 * Paints each shape as white pixels whose alpha comes from a function of the pixel's position,
 * then wraps the bitmap in a texture and a sprite. A public getter goes to Cached, which calls
 * Paint on the first request and afterwards returns the stored sprite. The Shape value indexes
 * both the recipe table and the cache, so the enum and the table must keep the same order.
 */
#include "Gameplay/RuntimeSpriteLibrary.h"

#include "Engine/Render/Sprite.h"

#include <array>

namespace Vesperloom::RuntimeSpriteLibrary {

namespace {

// Each of these gives a shape's opacity at a pixel's column and row. Values beyond 0 and 1 are clamped afterwards.

constexpr Vec2 Middle{63.5f, 63.5f};

// The edge fades over one pixel: opacity is 1 up to 61.44 pixels from the middle and 0 from 62.44.
float CircleAlpha(Vec2 pixel)
{
    return 61.44f - (pixel - Middle).Length() + 1;
}

float SquareAlpha(Vec2)
{
    return 1;
}

float RoundedRectAlpha(Vec2 pixel)
{
    constexpr float cornerRadius = 20;
    // How far the pixel's centre lies outside an inner core, which is the half size less the
    // corner radius: 64 - 20 = 44 across and 32 - 20 = 12 down. Inside the core both parts are 0.
    const Vec2 beyondCore{std::max(std::abs(pixel.X + 0.5f - 64) - 44, 0.0f),
                          std::max(std::abs(pixel.Y + 0.5f - 32) - 12, 0.0f)};
    // Full up to 19.75 pixels from the core and gone at 20.75. Pixel (0, 0) is 19.5 beyond it on
    // both axes, about 27.6 in all, and so stays clear.
    return 0.75f - (beyondCore.Length() - cornerRadius);
}

float SparkleAlpha(Vec2 pixel)
{
    const Vec2 point = (pixel - Middle) / Middle;
    // The cosine of the doubled angle peaks along both axes, which gives four rays. The eighth
    // power narrows them, and halfway between two rays the value is 0.
    const float ray = std::pow(std::abs(std::cos(2 * std::atan2(point.Y, point.X))), 8.0f);
    // The shape reaches 0.98 of the half width along a ray and 0.16 between rays. The large factor
    // keeps the edge about one and a half pixels wide.
    return (0.82f * ray + 0.16f - point.Length()) * 128 * 0.34f;
}

constexpr Vec2 Quadratic(Vec2 start, Vec2 control, Vec2 end, float t)
{
    return start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t);
}

// Sampled at compile time from two curves that both start at (80, 56). Even indices hold one curve
// and odd indices the other, 73 points each.
constexpr auto MouthStroke = [] {
    constexpr int segments = 72;
    std::array<Vec2, 2 * (segments + 1)> points;
    for (int index = 0; index <= segments; ++index) {
        const float t = static_cast<float>(index) / segments;
        points[2 * index] = Quadratic({80, 56}, {49.6f, 16}, {19.2f, 49.6f}, t);
        points[2 * index + 1] = Quadratic({80, 56}, {110.4f, 16}, {140.8f, 49.6f}, t);
    }
    return points;
}();

// Compares squared distances and takes a single root at the end, because this loop runs over 146
// points for each pixel. Opacity is full within 4.2 pixels of the nearest point and 0 from 5.2.
float KawaiiMouthAlpha(Vec2 pixel)
{
    const Vec2 centre = pixel + Vec2{0.5f, 0.5f};
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 point : MouthStroke)
        nearest = std::min(nearest, (centre - point).LengthSquared());
    return 5.2f - std::sqrt(nearest);
}

float BubbleRingAlpha(Vec2 pixel)
{
    const Vec2 offset = pixel - Middle;
    // Brightest at 0.76 of the half width, about 48 pixels out, and gone 1/17 of the half width,
    // about 3.7 pixels, to either side.
    const float ring = 1 - 17 * std::abs(offset.Length() / Middle.X - 0.76f);
    // The spot fades out 1/7 of the half width from its centre at (-0.38, 0.4), so it lies wholly
    // inside this area. The test merely spares other pixels the distance calculation.
    const bool upperLeft = offset.Y > 7.62f && offset.X < -12.7f;
    const float highlight = upperLeft ? 1 - 7 * (offset / Middle + Vec2{0.38f, -0.4f}).Length() : 0;
    return std::max(ring, highlight);
}

float SoftSmokeAlpha(Vec2 pixel)
{
    constexpr struct {
        Vec2 Centre;
        float Radius;
    } puffs[] = {
        {{-0.25f, -0.03f}, 0.34f}, {{0.22f, -0.10f}, 0.38f}, {{-0.06f, 0.23f}, 0.42f},
        {{0.32f, 0.23f}, 0.28f},   {{-0.34f, 0.27f}, 0.27f},
    };
    const Vec2 point = (pixel - Vec2{64, 64}) / 64;
    float cloud = 0;
    // Taking the largest value rather than the sum keeps overlapping puffs from adding up to a
    // brighter patch.
    for (const auto& puff : puffs)
        cloud = std::max(cloud, Clamp01((puff.Radius - (point - puff.Centre).Length()) * 8));
    return Clamp01(1 - 0.35f * point.Length()) * cloud * 0.92f;
}

float FivePointStarAlpha(Vec2 pixel)
{
    constexpr float sector = 2 * Pi / 5;
    const Vec2 point = (pixel - Middle) / Middle;
    // The turn puts the tips in the middle of their sectors, with one tip pointing towards row 0.
    const float turned = std::atan2(point.Y, point.X) + Pi / 2 + sector / 2;
    // Flooring also handles negative angles: -54 degrees becomes 18 within a 72 degree sector. The
    // clamp catches rounding that lands just outside the sector.
    const float inSector = std::clamp(turned - std::floor(turned / sector) * sector, 0.0f, sector);
    // The factor 2.5 stretches half a sector, 36 degrees, to 90, so the value runs from 1 at a tip
    // to 0 at a notch. The outline then lies at 0.95 and 0.42 of the half width.
    const float tip = std::pow(std::abs(std::cos((inSector - sector / 2) * 2.5f)), 1.35f);
    return (0.42f + 0.53f * Clamp01(tip) - point.Length()) * 18;
}

struct Recipe {
    const char* Name;
    int Width;
    int Height;
    float PixelsPerUnit;
    float (*Alpha)(Vec2 pixel);
    SpriteBorder Border;
};

/// In the order of Shape.
constexpr Recipe Recipes[] = {
    {"RuntimeCircle", 128, 128, 128, CircleAlpha},
    {"RuntimeSquare", 4, 4, 4, SquareAlpha},
    {"RuntimeRoundedRect", 128, 64, 64, RoundedRectAlpha, {20, 20, 20, 20}},
    {"RuntimeSparkle", 128, 128, 128, SparkleAlpha},
    {"RuntimeKawaiiMouth", 160, 80, 160, KawaiiMouthAlpha},
    {"RuntimeBubbleRing", 128, 128, 128, BubbleRingAlpha},
    {"RuntimeSoftSmoke", 128, 128, 128, SoftSmokeAlpha},
    {"RuntimeFivePointStar", 128, 128, 128, FivePointStarAlpha},
};

// The reference points into a static array, so it stays valid when other shapes are requested
// later.
const SpriteRef& Cached(Shape shape)
{
    static std::array<SpriteRef, std::size(Recipes)> sprites;
    SpriteRef& sprite = sprites[static_cast<int>(shape)];
    if (!sprite) {
        const Recipe& recipe = Recipes[static_cast<int>(shape)];
        // A small creature's eyes and mouth are a few pixels across, and would break up into specks without mipmaps.
        const bool mipmapped = shape == Shape::Circle || shape == Shape::KawaiiMouth;
        const auto texture = std::make_shared<Texture>(recipe.Name, Paint(shape), mipmapped);
        sprite = std::make_shared<Sprite>(texture, recipe.PixelsPerUnit, recipe.Border);
    }
    return sprite;
}

} // namespace

Bitmap Paint(Shape shape)
{
    const Recipe& recipe = Recipes[static_cast<int>(shape)];
    Bitmap bitmap{recipe.Width, recipe.Height};
    for (int row = 0; row < bitmap.Height; ++row) {
        for (int column = 0; column < bitmap.Width; ++column) {
            // Passes the pixel's index, not its centre. A shape function that measures from
            // centres adds the half pixel itself.
            const float alpha = recipe.Alpha({static_cast<float>(column), static_cast<float>(row)});
            bitmap.At(column, row) = {255, 255, 255, AlphaByte(alpha)};
        }
    }
    return bitmap;
}

std::uint8_t AlphaByte(float alpha)
{
    // Clamping has to come first, because converting a float outside the byte's range is
    // undefined. An opacity of 0.5 gives 127.5, which is stored as 128.
    return static_cast<std::uint8_t>(RoundToEven(Clamp01(alpha) * 255));
}

// clang-format off
const SpriteRef& Circle() { return Cached(Shape::Circle); }
const SpriteRef& Square() { return Cached(Shape::Square); }
const SpriteRef& RoundedRect() { return Cached(Shape::RoundedRect); }
const SpriteRef& Sparkle() { return Cached(Shape::Sparkle); }
const SpriteRef& KawaiiMouth() { return Cached(Shape::KawaiiMouth); }
const SpriteRef& BubbleRing() { return Cached(Shape::BubbleRing); }
const SpriteRef& SoftSmoke() { return Cached(Shape::SoftSmoke); }
const SpriteRef& FivePointStar() { return Cached(Shape::FivePointStar); }
// clang-format on

} // namespace Vesperloom::RuntimeSpriteLibrary
