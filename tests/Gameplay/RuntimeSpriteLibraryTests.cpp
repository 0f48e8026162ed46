#include "Engine/Render/Sprite.h"
#include "Gameplay/RuntimeSpriteLibrary.h"

#include <gtest/gtest.h>

namespace Vesperloom {

TEST(RuntimeSpriteLibrary, PaintsWhiteShapesIntoTheAlphaChannel)
{
    using enum RuntimeSpriteLibrary::Shape;
    const struct {
        RuntimeSpriteLibrary::Shape shape;
        std::vector<std::array<int, 3>> columnRowAlpha;
    } cases[] = {
        {Circle, {{63, 63, 255}, {2, 63, 239}, {1, 63, 0}}},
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
            EXPECT_EQ(bitmap.At(column, row), (Pixel{255, 255, 255, static_cast<std::uint8_t>(alpha)}))
                << "shape " << static_cast<int>(shape) << " at " << column << ", " << row;
        }
    }
}

TEST(RuntimeSpriteLibrary, KeepsEachSpriteAtItsWorldSize)
{
    const SpriteRef bar = RuntimeSpriteLibrary::RoundedRect();
    EXPECT_EQ(RuntimeSpriteLibrary::RoundedRect(), bar);
    EXPECT_EQ(bar->WorldSize(), (Vec2{2, 1}));
    EXPECT_EQ(RuntimeSpriteLibrary::KawaiiMouth()->WorldSize(), (Vec2{1, 0.5f}));
}

} // namespace Vesperloom
