/*
 * Saves a picture of the current screen and then checks that the game found its resources.
 * Instantiating the suite here makes each of its tests run on both shapes.
 */
#include "Screens/Screens.h"

#include "Engine/Host/SystemDevice.h"
#include "Engine/Resources/ResourceStore.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr ScreenInfo Plain{540, 960, {{0, 0}, {540, 960}}};
constexpr ScreenInfo TallWithNotch{540, 1200, {{0, 16}, {540, 1152}}};

// Serves as part of the file name and as the test's suffix, where GoogleTest takes no punctuation:
// 540x960 is fine.
std::string ShapeName(const ScreenInfo& screen)
{
    return fmt::format("{}x{}", screen.Width, screen.Height);
}

} // namespace

std::filesystem::path ScreensFolder()
{
    const char* chosen = std::getenv("VESPERLOOM_SCREENS");
    const auto folder = chosen ? chosen : SystemDevice::ResourceFolder().parent_path() / "screens";
    create_directories(folder);
    return folder;
}

void Screens::Capture(TestEngine& game, std::string_view state)
{
    game.Screenshot().SavePng(ScreensFolder() / fmt::format("{}-{}.png", state, ShapeName(Engine::Screen())));

    // Misses under these two folders are allowed. Any other miss fails the test, after the picture
    // has been written.
    for (const std::string& missed : Engine::Resources().Misses()) {
        const bool optional = missed.starts_with("Vesperloom/UI/Editable/") || missed.starts_with("Vesperloom/Fonts/");
        EXPECT_TRUE(optional) << state << " does without " << missed;
    }
    for (const std::string& warning : game.Logged.Warnings)
        EXPECT_FALSE(warning.starts_with("Resource ") || warning.starts_with("Shader ")) << warning;
}

INSTANTIATE_TEST_SUITE_P(On, Screens, testing::Values(Plain, TallWithNotch),
                         [](const auto& shape) { return ShapeName(shape.param); });

} // namespace Vesperloom
