#pragma once

#include "Base/Maths.h"

#include <optional>

namespace Vesperloom {

/// Left, Center and Right are also centred vertically, on the height of the capitals.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Room that is kept free inside a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Box Shrink(Box box) const { return {box.Min + Vec2{Left, Bottom}, box.Max - Vec2{Right, Top}}; }
    bool operator==(const Insets&) const = default;
};

/// Everything that decides where a text's glyphs go.
struct TextFormat {
    float Size = 36;
    /// When set, the text shrinks from Size down to this to fit its box.
    std::optional<float> MinSize;
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    bool Underline = false;
    bool Wrap = false;
    /// What still does not fit is cut off with "…", and does not spill over.
    bool Ellipsis = false;

    // In hundredths of the size.
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    float LineSpacing = 0;

    Insets Margins;

    bool operator==(const TextFormat&) const = default;
};

/// A rim around the letters. A width of 0.3 suits a title, and 0.16 is a hairline.
struct TextOutline {
    Color Tint = Transparent;
    float Width = 0;

    bool operator==(const TextOutline&) const = default;
};

} // namespace Vesperloom
