#pragma once

#include "Base/Maths.h"

namespace Vesperloom {

/// The surface the game draws on, in pixels from its lower left corner.
struct ScreenInfo {
    int Width = 540;
    int Height = 960;

    /// The part that no notch or system bar covers.
    Box SafeArea{{0, 0}, Size()};

    Vec2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
    float Aspect() const { return Size().X / Size().Y; }

    bool operator==(const ScreenInfo&) const = default;
};

/// The largest centred part of a window whose shape lies between 9:16 and 9:21, in whole pixels.
Box Letterbox(int windowWidth, int windowHeight);

} // namespace Vesperloom
