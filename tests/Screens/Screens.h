#pragma once

#include "Support/TestGame.h"

#include <gtest/gtest.h>

namespace Vesperloom {

/// Plays the real game into a state and photographs it. Each `TEST_P(Screens, ...)` runs once for every screen shape;
/// it hands `GetParam()` to its game as the screen.
class Screens : public testing::TestWithParam<ScreenInfo> {
protected:
    /// Writes "<state>-<width>x<height>.png", and fails when the game has had to do without any art.
    static void Capture(TestEngine& game, std::string_view state);
};

/// "screens" beside the program, unless the environment names another folder in VESPERLOOM_SCREENS.
std::filesystem::path ScreensFolder();

} // namespace Vesperloom
