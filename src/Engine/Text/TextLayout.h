#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/TextFormat.h"

#include <span>
#include <string_view>

namespace Vesperloom {

/// A plain text, broken into lines and placed in a box. It keeps its buffers from one arrangement to the next.
class TextLayout {
public:
    struct PlacedGlyph {
        const Font::Glyph* Glyph;
        Vec2 Pen;
    };

    struct Line {
        /// The characters that are shown.
        std::size_t Begin = 0;
        std::size_t End = 0;
        bool HasEllipsis = false;
        /// The left end of the baseline.
        Vec2 Origin;
        float Width = 0;
    };

    void Arrange(Font& font, std::u32string_view text, const TextFormat& format, Box box);

    /// The size after shrinking to fit.
    float Size() const { return size; }
    std::span<const PlacedGlyph> Glyphs() const { return placed; }
    std::span<const Line> Lines() const { return lines; }

    /// From the first line's capitals to the last line's baseline, and as wide as the widest line.
    Box Bounds() const { return bounds; }

    // For the caret of a one-line text. Position n is the gap before character n.
    float CaretX(std::size_t position) const;
    std::size_t CaretNear(float x) const;

private:
    struct Cell {
        char32_t Character;
        const Font::Glyph* Glyph;
        /// From the start of the text as if it were one line, in ems.
        float Left;
    };

    void Measure(Font& font, std::u32string_view text, const TextFormat& format);
    float Ems(std::size_t begin, std::size_t end) const;
    void BreakLines(bool wrap, float room);
    std::size_t WrapPoint(std::size_t begin, std::size_t end, float room) const;
    void ShrinkToFit(const TextFormat& format, Vec2 room);
    std::size_t LinesThatFit(float height) const;
    void CutOff(const Font::Glyph& ellipsis, Vec2 room);
    void Place(Font& font, TextAlignment alignment, Box box);

    std::vector<Cell> cells;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> placed;
    Box bounds;
    float size = 0;
    float lineHeight = 0;
    float lineStep = 0;
};

} // namespace Vesperloom
