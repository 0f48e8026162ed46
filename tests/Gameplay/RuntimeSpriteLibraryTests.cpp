/*
 * Checks the sprites that are painted in code instead of loaded. Sample pixels pin down the
 * outline of each shape, a separate table pins down the rounding from opacity to byte, and the
 * last test checks that the accessors hand out one shared sprite with a fixed name and size.
 */
#include "Engine/Render/Sprite.h"
#include "Gameplay/RuntimeSpriteLibrary.h"

#include <gtest/gtest.h>

namespace Vesperloom {

TEST(RuntimeSpriteLibrary, PaintsWhiteShapesIntoTheAlphaChannel)
{
    using enum RuntimeSpriteLibrary::Shape;
    // Each sample is a column, a row and the expected alpha. Partial values sit on soft edges: the
    // circle goes from 239 at column 2 to 0 at column 1.
    const struct {
        RuntimeSpriteLibrary::Shape shape;
        std::vector<std::array<int, 3>> columnRowAlpha;
    } cases[] = {
        {Circle, {{63, 63, 255}, {2, 63, 239}, {1, 63, 0}, {0, 63, 0}}},
        {Square, {{0, 0, 255}, {3, 3, 255}}},
        {RoundedRect, {{0, 32, 255}, {0, 0, 0}, {5, 5, 62}}},
        {Sparkle, {{64, 64, 255}, {120, 64, 255}, {100, 100, 0}}},
        {KawaiiMouth, {{80, 56, 255}, {80, 40, 0}}},
        {BubbleRing, {{64, 64, 0}, {111, 63, 203}, {40, 89, 237}}},
        {SoftSmoke, {{64, 64, 235}, {0, 0, 0}}},
        {FivePointStar, {{63, 10, 255}, {63, 100, 0}}},
    };
    for (const auto& [shape, samples] : cases) {
        const Bitmap bitmap = RuntimeSpriteLibrary::Paint(shape);
        for (const auto& [column, row, alpha] : samples) {
            // The colour must be white even where alpha is 0; the shape lives in the alpha alone.
            EXPECT_EQ(bitmap.At(column, row), (Pixel{255, 255, 255, static_cast<std::uint8_t>(alpha)}))
                << "shape " << static_cast<int>(shape) << " at " << column << ", " << row;
        }
    }
}

TEST(RuntimeSpriteLibrary, StoresAnOpacityAsTheNearestByteWithHalvesToEven)
{
    // 0.5 becomes 127.5 and goes to the even 128; 2.5 goes down to 2 and 3.5 up to 4. Opacities
    // outside 0 to 1 are clamped to 0 and 255.
    const struct {
        float alpha;
        int stored;
    } cases[] = {{0.5f, 128}, {128.5f / 255, 128}, {2.5f / 255, 2}, {3.5f / 255, 4}, {-0.3f, 0}, {1.7f, 255}};
    for (const auto& [alpha, stored] : cases)
        EXPECT_EQ(RuntimeSpriteLibrary::AlphaByte(alpha), stored) << alpha;
}

TEST(RuntimeSpriteLibrary, DrawsEachShapeOnceAtItsSizeAndName)
{
    using namespace RuntimeSpriteLibrary;
    // Here the shape names mean the accessor functions, not the enumerators used above. Pixels per
    // world unit differ by shape: 128 pixels make one unit for the circle, but 4 do for the
    // square.
    const struct {
        const SpriteRef& (*sprite)();
        std::string name;
        Vec2 pixels, world;
    } cases[] = {
        {Circle, "RuntimeCircle", {128, 128}, {1, 1}},
        {Square, "RuntimeSquare", {4, 4}, {1, 1}},
        {RoundedRect, "RuntimeRoundedRect", {128, 64}, {2, 1}},
        {Sparkle, "RuntimeSparkle", {128, 128}, {1, 1}},
        {KawaiiMouth, "RuntimeKawaiiMouth", {160, 80}, {1, 0.5f}},
        {BubbleRing, "RuntimeBubbleRing", {128, 128}, {1, 1}},
        {SoftSmoke, "RuntimeSoftSmoke", {128, 128}, {1, 1}},
        {FivePointStar, "RuntimeFivePointStar", {128, 128}, {1, 1}},
    };
    for (const auto& [sprite, name, pixels, world] : cases) {
        const SpriteRef first = sprite();
        // Equal references show that the second call returned the sprite already made.
        EXPECT_EQ(sprite(), first) << name;
        EXPECT_EQ(first->GetTexture().Name(), name);
        EXPECT_EQ(first->PixelSize(), pixels) << name;
        EXPECT_EQ(first->WorldSize(), world) << name;
    }
    EXPECT_EQ(RoundedRect()->Border(), (SpriteBorder{20, 20, 20, 20}));
}

} // namespace Vesperloom
