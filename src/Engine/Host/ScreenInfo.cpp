/*
 * Cuts the width of a window wider than 9:16, then the height of one taller than 9:21, and centres
 * what is left.
 */
#include "Engine/Host/ScreenInfo.h"

namespace Vesperloom {

Box Letterbox(int windowWidth, int windowHeight)
{
    // 1600 x 960 gives 540 x 960 at x = 530, and 360 x 1000 gives 360 x 840 at y = 80. An empty
    // window still gives 1 x 1.
    const int width = std::max(1, std::min(windowWidth, RoundToEven(windowHeight * 9.0 / 16)));
    const int height = std::max(1, std::min(windowHeight, RoundToEven(width * 21.0 / 9)));
    const Vec2 corner{static_cast<float>((windowWidth - width) / 2), static_cast<float>((windowHeight - height) / 2)};
    return {corner, corner + Vec2{static_cast<float>(width), static_cast<float>(height)}};
}

} // namespace Vesperloom
