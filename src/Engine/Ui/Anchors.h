#pragma once

#include "Base/Maths.h"

namespace Vesperloom {

/// A place in a parent: two corners as fractions of it, each then moved by an offset in canvas units. Y points up.
struct Anchors {
    Vec2 Min;
    Vec2 Max;
    Vec2 OffsetMin;
    Vec2 OffsetMax;
};

inline constexpr Anchors Stretch{{0, 0}, {1, 1}};

/// The whole parent, with its corners moved.
constexpr Anchors Stretched(Vec2 offsetMin, Vec2 offsetMax)
{
    return {Stretch.Min, Stretch.Max, offsetMin, offsetMax};
}

inline constexpr Vec2 Middle{0.5f, 0.5f};

/// A place of a fixed size, whose centre is at `Position` from one point of the parent.
struct Pin {
    Vec2 Anchor;
    Vec2 Size;
    Vec2 Position;

    constexpr operator Anchors() const { return {Anchor, Anchor, Position - Size / 2, Position + Size / 2}; }
};

} // namespace Vesperloom
