/*
 * Draws a sheet with one row for each creature set and saves it together with a grey copy. The
 * scale is measured in a real run first, so the creatures come out as large as in play, and the
 * screen is then cut to the size of the sheet.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Gameplay/CreatureVisual.h"
#include "Screens/Screens.h"
#include "Support/TestRun.h"

namespace Vesperloom {

namespace {

// In world units.
constexpr Vec2 SheetSize{25, 11.4f};
constexpr float Gap = 0.58f;

constexpr Color JarInside{0.2f, 0.19f, 0.42f};

/// Pixels to a world unit, in a run on the screen of the other pictures.
float PlayingScale()
{
    const TestRun run;
    return run.OnScreen({1, 0}).X - run.OnScreen({0, 0}).X;
}

void LineUp(const PieceCatalogSO& catalog, const CreatureSkinSetSO& set, float y)
{
    // The left edge of the next creature, from a sheet centred on zero. Its position is its
    // centre, so the radius is added: at a radius of 0.5 the first stands at 0.58 - 12.5 + 0.5 =
    // -11.42.
    float left = Gap - SheetSize.X / 2;
    for (const PieceDefinition& creature : catalog.Pieces()) {
        GameObject& object = Engine::Scenes().CreateObject(creature.Id);
        object.SetPosition({left + creature.Radius, y});
        object.AddComponent<CreatureVisual>().Configure(creature, set.GetEntry(creature.Id), false);
        left += creature.WorldDiameter() + Gap;
    }
}

Bitmap AboveItsGreyCopy(const Bitmap& colour)
{
    Bitmap both{colour.Width, colour.Height * 2};
    // The grey copy fills the first half of the pixels, and the result points to where the
    // coloured half begins.
    const auto upperHalf = std::ranges::transform(colour.Pixels, both.Pixels.begin(), [](Pixel pixel) {
        const auto luma = static_cast<std::uint8_t>(0.299f * pixel.R + 0.587f * pixel.G + 0.114f * pixel.B);
        return Pixel{luma, luma, luma, pixel.A};
    });
    std::ranges::copy(colour.Pixels, upperHalf.out);
    return both;
}

} // namespace

// For judging whether neighbouring levels can be told apart, also by a player who sees no colours.
TEST(Creatures, EverySetInColourAndInGrey)
{
    const Vec2 pixels = SheetSize * PlayingScale();
    TestGame game({.screen = {static_cast<int>(pixels.X), static_cast<int>(pixels.Y)}});
    auto& camera = Engine::Scenes().CreateObject("Camera").AddComponent<Camera>();
    camera.LeastViewSize = SheetSize;
    camera.Background = JarInside;

    const auto& sets = game.App().CreatureSkinCatalog().Sets();
    const float rowHeight = SheetSize.Y / static_cast<float>(sets.size());
    // The centre of the top row. With three sets a row is 3.8 high and the centres are 3.8, 0 and
    // -3.8.
    float y = (SheetSize.Y - rowHeight) / 2;
    for (const auto& set : sets) {
        LineUp(game.App().PieceCatalog(), *set, y);
        y -= rowHeight;
    }
    game.Step();

    AboveItsGreyCopy(game.Screenshot()).SavePng(ScreensFolder() / "creatures.png");
}

} // namespace Vesperloom
