/*
 * Draws small scenes and checks the pixels that come out. The fixture sets up a camera over a blue
 * background, Show places sprites in front of it, and a screenshot gives back a bitmap whose rows
 * count upwards from the bottom. Pictures come either from a one-pixel texture made in memory or
 * from PNG files in a temporary folder that the engine uses as its resources. The last test needs
 * no engine and checks the arithmetic of the visible screen area.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/TestEngine.h"

#include <gtest/gtest.h>

namespace Vesperloom {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

struct Render : testing::Test {
    // Must be declared before the engine, whose setup asks for this path while it is being
    // constructed.
    TempFolder resources;
    TestEngine game{[this](Host& host) { host.ResourceFolder = resources.Path(); }};

    /// One world unit is 100 pixels, with the origin at the lower left corner of the screen.
    Render()
    {
        auto& camera = Engine::Scenes().CreateObject("Camera").AddComponent<Camera>();
        camera.LeastViewSize = {5.4f, 1};
        camera.Background = {0, 0, 1};
        camera.Object().SetPosition({2.7f, 4.8f});
    }

    SpriteRenderer& Show(SpriteRef sprite, Vec2 position, int order = 0)
    {
        auto& renderer = Engine::Scenes().CreateObject("Sprite").AddComponent<SpriteRenderer>();
        renderer.Picture = std::move(sprite);
        renderer.SortingOrder = order;
        renderer.Object().SetPosition(position);
        return renderer;
    }

    static SpriteRef Solid(Pixel pixel)
    {
        // One pixel at one pixel per unit makes a square of one world unit, 100 pixels on the
        // screen.
        return std::make_shared<Sprite>(std::make_shared<Texture>("Solid", Bitmap{1, 1, {pixel}}), 1);
    }
};

TEST_F(Render, BlendsGraphicsInSortingOrderAndBatchesThemByTexture)
{
    const SpriteRef red = Solid(Red);
    const SpriteRef glass = Solid({0, 255, 0, 128});
    for (float x = 1; x < 5; ++x) {
        // The glass is created first but has the higher order, so it must still be drawn over the
        // red. Creating the two in turn also means that batches form only if the renderer groups
        // them.
        Show(glass, {x, 1.5f}, 1);
        Show(red, {x, 1});
    }
    auto& line = Engine::Scenes().CreateObject("Line").AddComponent<LineRenderer>();
    line.From = {0, 8};
    line.To = {5, 8};

    const Bitmap screen = game.Screenshot();
    EXPECT_EQ(screen.At(100, 75), Red);
    // Here the squares overlap. Green with alpha 128 leaves 255 - 128 = 127 of the red and adds
    // 128 of green.
    EXPECT_EQ(screen.At(100, 125), (Pixel{127, 128, 0, 255}));
    EXPECT_EQ(screen.At(100, 500), Blue);
    EXPECT_EQ(screen.At(100, 803), (Pixel{255, 255, 255, 255}));
    // Four red squares, four glass ones and the line take one call for each texture.
    EXPECT_EQ(game.Draw().DrawCalls(), 3);
}

TEST_F(Render, ASlantedLineThinnerThanAPixelHasTheSameInkInEveryColumn)
{
    auto& whisker = Show(Solid(Red), {1, 1});
    whisker.IsThin = true;
    // The whisker is 40 pixels long and 0.4 thick. Turned by 8 degrees about (100, 100) it reaches
    // from column 80.2 to 119.8, so columns 82 to 117 are clear of its ends.
    whisker.Object().SetLocalScale({0.4f, 0.004f});
    whisker.Object().SetLocalRotation(8);

    const Bitmap screen = game.Screenshot();
    for (int column = 82; column < 118; ++column) {
        int ink = 0;
        for (int row = 90; row < 110; ++row)
            ink += screen.At(column, row).R;
        // A column should hold 0.4 of a full pixel, 102 in all, however the slant spreads it over
        // rows. Plain sampling of pixel centres would leave gaps.
        EXPECT_NEAR(ink, 0.4 * 255, 6) << column;
    }
}

TEST_F(Render, SkippingTransparentPartsOfALoadedPictureLosesNoPixel)
{
    Bitmap hook{500, 500};
    // A diagonal, one full row and one full column leave large empty areas with thin ink beside
    // them, where skipping too much would show.
    for (int step = 0; step < 500; ++step)
        hook.At(step, step) = hook.At(step, 499) = hook.At(31, step) = Red;
    hook.SavePng(resources.Path() / "hook.png");
    Show(Engine::Resources().LoadSprite("hook"), {2.5f, 2.5f});

    const Bitmap screen = game.Screenshot();
    int wrong = 0;
    for (int row = 0; row < 500; ++row) {
        // The picture covers the screen's lower left one to one, so pixels can be compared
        // directly. Both a lost pixel and a stray one count.
        for (int column = 0; column < 500; ++column)
            wrong += (screen.At(column, row).R > 128) != (hook.At(column, row) == Red);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Render, AReleasedPictureIsReadAgainFromItsFileWhenItIsNextDrawn)
{
    Bitmap{4, 4, std::vector(16, Red)}.SavePng(resources.Path() / "poster.png");
    const SpriteRef poster = Engine::Resources().LoadSprite("poster");
    Show(poster, {2.5f, 2.5f});
    EXPECT_EQ(game.Screenshot().At(250, 250), Red);

    Engine::Resources().Release(poster);
    EXPECT_FALSE(poster->GetTexture().IsDecoded());
    // The file changes colour in between, so green on the screen proves a new read and not a kept
    // copy.
    Bitmap{4, 4, std::vector(16, Pixel{0, 255, 0, 255})}.SavePng(resources.Path() / "poster.png");
    EXPECT_EQ(game.Screenshot().At(250, 250), (Pixel{0, 255, 0, 255}));
}

TEST(Letterbox, KeepsTheScreenBetween9By16And9By21)
{
    const struct {
        int width, height;
        Box screen;
    } cases[] = {
        {540, 1200, {{0, 0}, {540, 1200}}},
        {1920, 960, {{690, 0}, {1230, 960}}},
        {360, 1000, {{0, 80}, {360, 920}}},
    };
    for (const auto& [width, height, screen] : cases)
        EXPECT_EQ(Letterbox(width, height), screen) << width << " x " << height;
}

} // namespace
} // namespace Vesperloom
