/*
 * Measures and renders single glyphs through FreeType, and asks Fontconfig which installed font
 * file suits a family or a character. The searches return only a path, which Open turns into a
 * typeface with a FreeType library of its own. Advance, Top and Render load their glyph into the
 * one slot of the face, so although they are const, calls on the same typeface must not overlap.
 */
#include "Engine/Text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <functional>

namespace Vesperloom {

namespace {

// Pairs a C library's object with the function that frees it. A null pointer is not passed to that
// function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* ToFontconfig(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

/// The system's installed fonts. Reading the configuration is slow, so it is kept.
FcConfig* SystemFonts()
{
    static const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return config.get();
}

/// Goes through the system's fonts, nearest to `family` in bold first.
std::optional<std::filesystem::path> FindSystemFont(const char* family, const std::function<bool(FcPattern*)>& accept)
{
    const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, ToFontconfig(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BLACK);
    // FcFontSort expects a pattern whose missing values have been filled in.
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    // Trimming is off, because it would drop fonts whose characters are all covered by earlier
    // ones, and `accept` might want one of those.
    const Owned<FcFontSet> fonts(FcFontSort(SystemFonts(), wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        FcPattern* font = fonts->fonts[index];
        FcBool hasOutlines = FcFalse;
        FcChar8* file = nullptr;
        FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
        // The string belongs to the font set, so it is copied into the returned path before the
        // set is freed.
        if (hasOutlines && accept(font) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            return reinterpret_cast<const char*>(file);
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file)
{
    std::unique_ptr<Typeface> typeface(new Typeface);
    typeface->file = file;
    // FreeType returns 0 for success, so the chain stops at the first failure, and the typeface's
    // destructor frees what was opened until then. The pixel size makes one rendered pixel one
    // texel, which Render relies on.
    if (FT_Init_FreeType(&typeface->library) || FT_New_Face(typeface->library, file.c_str(), 0, &typeface->face) ||
        !FT_IS_SCALABLE(typeface->face) || FT_Set_Pixel_Sizes(typeface->face, 0, DistanceField::TexelsPerEm))
        return nullptr;
    // TextPainter derives its reach from the same constant, so the rendered fields have to use it
    // too.
    FT_Property_Set(typeface->library, "sdf", "spread", &DistanceField::Spread);
    return typeface;
}

std::optional<std::filesystem::path> Typeface::FindSystemFamily(const std::string& family)
{
    // The sorted list also holds other families, so the name has to be compared; upper and lower
    // case count as the same.
    return FindSystemFont(family.c_str(), [&](FcPattern* font) {
        FcChar8* name = nullptr;
        return FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch &&
               FcStrCmpIgnoreCase(name, ToFontconfig(family.c_str())) == 0;
    });
}

std::optional<std::filesystem::path> Typeface::FindSystemFontWith(char32_t character)
{
    // The family only steers the order. The first outline font that has the character is taken.
    return FindSystemFont("Roboto", [character](FcPattern* font) {
        FcCharSet* characters = nullptr;
        return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
               FcCharSetHasChar(characters, character);
    });
}

Typeface::~Typeface()
{
    // The face goes with its library.
    FT_Done_FreeType(library);
}

float Typeface::Ascent() const
{
    return ToEms(face->ascender);
}

float Typeface::Descent() const
{
    // FreeType gives the descender as a negative number when it lies below the baseline.
    return ToEms(-face->descender);
}

unsigned Typeface::GlyphOf(char32_t character) const
{
    return FT_Get_Char_Index(face, character);
}

float Typeface::Advance(unsigned glyph) const
{
    // Unscaled metrics are in font units, free of rounding to pixels. A glyph that fails to load
    // has no advance.
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) ? 0 : ToEms(face->glyph->metrics.horiAdvance);
}

float Typeface::Top(unsigned glyph) const
{
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) ? 0 : ToEms(face->glyph->metrics.horiBearingY);
}

float Typeface::Kerning(unsigned left, unsigned right) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return ToEms(kerning.x);
}

DistanceField Typeface::Render(unsigned glyph) const
{
    // A glyph without outline points, such as a space, gives an empty field, for which GlyphAtlas
    // returns no page.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || face->glyph->outline.n_points == 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF))
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    DistanceField field{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    // `bitmap_top` is the height of the top row above the baseline. With a top of 50 and 60 rows,
    // the lower edge is at -10.
    field.Corner = {static_cast<float>(face->glyph->bitmap_left),
                    static_cast<float>(face->glyph->bitmap_top - field.Height)};
    // FreeType's first row is the top one, so the rows are copied in reverse. Going by the pitch
    // skips any padding at their ends.
    for (int row = field.Height - 1; row >= 0; --row) {
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        field.Texels.insert(field.Texels.end(), first, first + field.Width);
    }
    return field;
}

float Typeface::ToEms(long fontUnits) const
{
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

} // namespace Vesperloom
