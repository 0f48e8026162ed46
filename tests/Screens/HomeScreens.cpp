#include "Screens/Screens.h"
#include "Screens/WellPlayedSave.h"

namespace Vesperloom {

TEST_P(Screens, Home)
{
    TestGame game({.scene = SceneNames::Home, .save = WellPlayedSave, .screen = GetParam()});
    game.Run(1);
    Capture(game, "home");
}

} // namespace Vesperloom
