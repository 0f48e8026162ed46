/*
 * Turns a string into placed glyphs in stages that build on each other: characters become cells
 * with a pen position in ems, cells become lines, the size may shrink and the lines break anew,
 * what still doesn't fit may be cut, and the rest gets its place in the box. Ems don't depend on
 * the size, so shrinking needs no second measuring. The caret functions read the first line, so
 * Arrange has to run before them.
 */
#include "Engine/Text/TextLayout.h"

#include "Base/Strings.h"

namespace Vesperloom {

namespace {

constexpr char32_t EllipsisCharacter = U'\u2026';
constexpr float BoldSpacing = 0.016f;
constexpr float ShrinkStep = 0.5f;

/// 0 is left or bottom, and 1 right or top.
Vec2 AlignmentFractions(TextAlignment alignment)
{
    const int index = static_cast<int>(alignment);
    // Relies on the order of the enumerators. TopRight is 2, in column 2 of row 0, which gives {1,
    // 1}; Left is 3, in column 0 of row 1, which gives {0, 0.5}.
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

} // namespace

void TextLayout::Arrange(Font& font, std::u32string_view text, const TextFormat& format, Box box)
{
    box = format.Margins.Shrink(box);
    size = std::max(format.Size, 1.0f);
    lineHeight = font.Ascent() + font.Descent();
    // The floor keeps a strongly negative line spacing from making the step zero, since
    // LinesThatFit divides by it.
    lineStep = std::max(lineHeight + format.LineSpacing / 100, 0.1f);

    Measure(font, text, format);
    BreakLines(format.Wrap, box.Width() / size);
    if (format.MinSize)
        ShrinkToFit(format, box.Size());
    if (format.Ellipsis)
        CutOff(font.GlyphOf(EllipsisCharacter), box.Size() / size);
    Place(font, format.Alignment, box);
}

float TextLayout::CaretX(std::size_t position) const
{
    const Line& line = lines.front();
    return line.Origin.X + Ems(0, std::min(position, line.End)) * size;
}

std::size_t TextLayout::CaretNear(float x) const
{
    // Steps on while x lies past the middle of the next character. With carets at 0, 10 and 30, an
    // x of 12 gives 1: it is over 5 but not over 20.
    std::size_t position = 0;
    while (position < lines.front().End && x > (CaretX(position) + CaretX(position + 1)) / 2)
        ++position;
    return position;
}

void TextLayout::Measure(Font& font, std::u32string_view text, const TextFormat& format)
{
    const float spacing = format.CharacterSpacing / 100 + (format.Bold ? BoldSpacing : 0);
    float pen = 0;
    cells.clear();
    for (const char32_t character : text) {
        // Control characters count as blanks too. A line break is measured like a space but keeps
        // its own character, for BreakLines to find.
        const bool blank = character < U' ' || IsWhiteSpace(character);
        const Font::Glyph& glyph = font.GlyphOf(blank ? U' ' : character);
        if (!cells.empty())
            pen += Font::Kerning(*cells.back().Glyph, glyph);
        cells.push_back({blank && character != U'\n' ? U' ' : character, &glyph, pen});
        pen += glyph.Advance + spacing + (blank ? format.WordSpacing / 100 : 0);
    }
    // A closing line break lets the last line end like any other.
    cells.push_back({U'\n', nullptr, pen});
}

float TextLayout::Ems(std::size_t begin, std::size_t end) const
{
    // Counts the last character's advance but not the spacing after it. `end` must not pass the
    // closing cell, whose glyph is null.
    return end > begin ? cells[end - 1].Left + cells[end - 1].Glyph->Advance - cells[begin].Left : 0;
}

void TextLayout::BreakLines(bool wrap, float room)
{
    lines.clear();
    for (std::size_t begin = 0; begin < cells.size();) {
        std::size_t paragraphEnd = begin;
        while (cells[paragraphEnd].Character != U'\n')
            ++paragraphEnd;
        const std::size_t end = wrap ? WrapPoint(begin, paragraphEnd, room) : paragraphEnd;
        lines.push_back({begin, end});

        begin = end;
        while (cells[begin].Character == U' ')
            ++begin;
        // Spaces at a wrap belong to no line, and the line break is stepped over once they lead up
        // to it. So "a\n\nb" gives {0, 1}, {2, 2} and {3, 4}, and an empty text still gives one
        // empty line.
        begin += begin == paragraphEnd;
    }
}

/// After the last word that fits, or inside a word that is longer than the line.
std::size_t TextLayout::WrapPoint(std::size_t begin, std::size_t end, float room) const
{
    std::size_t afterWord = begin;
    // Starting at the second character means that a line takes at least one, however narrow the
    // room, so BreakLines always moves on. Spaces may overhang the room, as only other characters
    // are tested.
    for (std::size_t index = begin + 1; index < end; ++index) {
        if (cells[index].Character != U' ' && Ems(begin, index + 1) > room)
            return afterWord > begin ? afterWord : index;
        if (cells[index].Character == U' ' && cells[index - 1].Character != U' ')
            afterWord = index;
    }
    return end;
}

void TextLayout::ShrinkToFit(const TextFormat& format, Vec2 room)
{
    // A line that stops before anything but a space or a line break was split inside a word, and
    // counts as not fitting even if it is narrow enough.
    const auto fits = [&](const Line& line) {
        const char32_t next = cells[line.End].Character;
        return Ems(line.Begin, line.End) * size <= room.X && (next == U' ' || next == U'\n');
    };
    const float smallest = std::max(*format.MinSize, 1.0f);
    // A MinSize above Size changes nothing. From 36 with a minimum of 35, the sizes tried are 36,
    // 35.5 and 35, and the last is kept whether it fits or not.
    while (size > smallest && (lines.size() > LinesThatFit(room.Y / size) || !std::ranges::all_of(lines, fits))) {
        size = std::max(size - ShrinkStep, smallest);
        BreakLines(format.Wrap, room.X / size);
    }
}

std::size_t TextLayout::LinesThatFit(float height) const
{
    // The first line needs its full height, and each further one only a step. With a line height
    // of 1.2 and a step of 1, a height of 2.5 holds 1 + 1 = 2 lines.
    return height < lineHeight ? 0 : 1 + static_cast<std::size_t>((height - lineHeight) / lineStep);
}

void TextLayout::CutOff(const Font::Glyph& ellipsis, Vec2 room)
{
    if (const std::size_t most = std::max<std::size_t>(LinesThatFit(room.Y), 1); lines.size() > most) {
        lines.resize(most);
        lines.back().HasEllipsis = true;
    }
    for (Line& line : lines) {
        line.HasEllipsis |= Ems(line.Begin, line.End) > room.X;
        // Gives up characters until the ellipsis fits as well, and then any spaces left before it.
        // In a very narrow room the ellipsis ends up alone.
        while (line.HasEllipsis && line.End > line.Begin &&
               (Ems(line.Begin, line.End) + ellipsis.Advance > room.X || cells[line.End - 1].Character == U' '))
            --line.End;
    }
}

void TextLayout::Place(Font& font, TextAlignment alignment, Box box)
{
    const Vec2 fraction = AlignmentFractions(alignment);
    const float drop = static_cast<float>(lines.size() - 1) * lineStep * size;
    // Centres the span from the last baseline to the first line's capitals. With a drop of 40 and
    // capitals of 28, the first baseline lies 6 above the centre, so the span runs from 34 below
    // to 34 above.
    float baseline = box.Centre().Y + (drop - font.CapHeight() * size) / 2;
    if (fraction.Y == 1)
        baseline = box.Max.Y - font.Ascent() * size;
    else if (fraction.Y == 0)
        baseline = box.Min.Y + font.Descent() * size + drop;

    const float anchorX = box.At(fraction).X;
    bounds = {{anchorX, baseline - drop}, {anchorX, baseline + font.CapHeight() * size}};
    placed.clear();
    for (Line& line : lines) {
        const Font::Glyph* ellipsis = line.HasEllipsis ? &font.GlyphOf(EllipsisCharacter) : nullptr;
        const float lettersWidth = Ems(line.Begin, line.End) * size;
        line.Width = lettersWidth + (ellipsis ? ellipsis->Advance * size : 0);
        line.Origin = {anchorX - line.Width * fraction.X, baseline};
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            if (const Cell& cell = cells[index]; cell.Character != U' ')
                placed.push_back({cell.Glyph, line.Origin + Vec2{(cell.Left - cells[line.Begin].Left) * size, 0}});
        }
        if (ellipsis)
            placed.push_back({ellipsis, line.Origin + Vec2{lettersWidth, 0}});

        bounds.Min.X = std::min(bounds.Min.X, line.Origin.X);
        bounds.Max.X = std::max(bounds.Max.X, line.Origin.X + line.Width);
        baseline -= lineStep * size;
    }
}

} // namespace Vesperloom
