/*
 * Anchors its rectangle to the safe area, as fractions of the screen size, whenever the screen
 * info changes.
 */
#include "Presentation/Toolkit/AndroidSafeAreaFitter.h"

#include "Engine/Engine.h"

namespace Vesperloom {

void AndroidSafeAreaFitter::Fit()
{
    const ScreenInfo& screen = Engine::Screen();
    // A size of zero would break the division below; lastScreen stays unchanged, so the next
    // update tries again.
    if (screen == lastScreen || screen.Width <= 0 || screen.Height <= 0)
        return;
    Rect().Place({screen.SafeArea.Min / screen.Size(), screen.SafeArea.Max / screen.Size()});
    lastScreen = screen;
}

} // namespace Vesperloom
