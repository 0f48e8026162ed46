/*
 * Copies distance fields into square texture pages in the order they arrive, from left to right in
 * rows, and returns where each one landed, as fractions of the page and in ems from the pen.
 */
#include "Engine/Text/GlyphAtlas.h"

namespace Vesperloom {

GlyphPicture GlyphAtlas::Add(const DistanceField& field)
{
    // A field larger than a page gets the same empty picture as one without ink.
    if (field.Texels.empty() || field.Width > PageSize || field.Height > PageSize)
        return {};

    if (rowEnd + field.Width > PageSize) {
        rowBottom += rowHeight;
        rowEnd = rowHeight = 0;
    }
    // Room left on the old page is not used again.
    if (pages.empty() || rowBottom + field.Height > PageSize) {
        pages.push_back(std::make_unique<Texture>("Glyphs", PageSize, PageSize, Texture::Format::Single));
        rowBottom = rowEnd = rowHeight = 0;
    }
    pages.back()->Write(rowEnd, rowBottom, field.Width, field.Height, field.Texels);

    const Vec2 corner{static_cast<float>(rowEnd), static_cast<float>(rowBottom)};
    const Vec2 size{static_cast<float>(field.Width), static_cast<float>(field.Height)};
    rowEnd += field.Width;
    rowHeight = std::max(rowHeight, field.Height);
    return {pages.back().get(),
            {corner / PageSize, (corner + size) / PageSize},
            {field.Corner / DistanceField::TexelsPerEm, (field.Corner + size) / DistanceField::TexelsPerEm}};
}

} // namespace Vesperloom
