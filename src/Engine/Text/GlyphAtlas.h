#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Text/Typeface.h"

namespace Vesperloom {

/// Where a glyph's distance field is kept. A glyph without ink has no page.
struct GlyphPicture {
    const Texture* Page = nullptr;
    Box Uv;
    /// From the pen, in ems.
    Box Quad;
};

/// Packs distance fields into textures, row by row, and begins another texture when one is full.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    GlyphPicture Add(const DistanceField& field);

private:
    std::vector<std::unique_ptr<Texture>> pages;
    int rowBottom = 0;
    int rowHeight = 0;
    int rowEnd = 0;
};

} // namespace Vesperloom
