/*
 * Takes two pictures of the start-up: the intro 1.8 seconds in, and the loading canvas 0.6 seconds
 * after it appears.
 */
#include "Screens/Screens.h"

namespace Vesperloom {

TEST_P(Screens, Boot)
{
    TestGame game({.scene = SceneNames::Bootstrap, .screen = GetParam()});
    game.Run(1.8);
    ASSERT_TRUE(game.IsShown("VideoSurface"));
    Capture(game, "intro");

    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("BootLoadingCanvas"); }));
    game.Run(0.6);
    Capture(game, "loading");
}

} // namespace Vesperloom
