/*
 * Finds glyphs for characters and renders them into an atlas on first use. GlyphOf picks a
 * typeface, trying system fonts when the loaded ones lack the character, and caches the result;
 * PictureOf fills in the picture later. WarmUp renders common glyphs ahead on a background thread
 * and leaves them in `warmed`, which both threads access under `warmedLock`.
 */
#include "Engine/Text/Font.h"

#include "Base/Strings.h"

namespace Vesperloom {

Font::Font(std::unique_ptr<Typeface> primary)
{
    capHeight = primary->Top(primary->GlyphOf(U'H'));
    typefaces.push_back(std::move(primary));
}

const Font::Glyph& Font::GlyphOf(char32_t character)
{
    if (const auto known = glyphs.find(character); known != glyphs.end())
        return known->second;
    const Typeface& source = TypefaceWith(character);
    const unsigned index = source.GlyphOf(character);
    // Index 0 means that no typeface has the character. The replacement is cached under it too, so
    // the search isn't repeated. Exempting the replacement character itself ends the recursion.
    if (index == 0 && character != ReplacementCharacter)
        return glyphs[character] = GlyphOf(ReplacementCharacter);
    return glyphs[character] = {&source, index, source.Advance(index)};
}

float Font::Kerning(const Glyph& left, const Glyph& right)
{
    // Glyph indices mean something only within their own typeface, so a mixed pair gets no
    // kerning.
    return left.Source == right.Source ? left.Source->Kerning(left.Index, right.Index) : 0;
}

const GlyphPicture& Font::PictureOf(const Glyph& glyph)
{
    if (!glyph.Picture) {
        const auto ready = TakeWarmed(glyph);
        glyph.Picture = atlas.Add(ready ? *ready : glyph.Source->Render(glyph.Index));
    }
    return *glyph.Picture;
}

void Font::WarmUp()
{
    if (warmer.joinable())
        return;
    warmer = std::jthread([this, file = File()](std::stop_token stop) {
        // The thread opens a typeface of its own instead of sharing one with the callers of
        // GlyphOf and PictureOf.
        const auto own = Typeface::Open(file);
        for (char32_t character = U'!'; own && character <= U'~' && !stop.stop_requested(); ++character) {
            const unsigned index = own->GlyphOf(character);
            DistanceField field = own->Render(index);
            // Taken after rendering, so PictureOf never waits for a whole glyph to be drawn.
            const std::scoped_lock lock(warmedLock);
            warmed[index] = std::move(field);
        }
    });
}

const Typeface& Font::TypefaceWith(char32_t character)
{
    for (const auto& typeface : typefaces) {
        if (typeface->GlyphOf(character) != 0)
            return *typeface;
    }
    const auto file = Typeface::FindSystemFontWith(character);
    auto fallback = file ? Typeface::Open(*file) : nullptr;
    if (!fallback || fallback->GlyphOf(character) == 0)
        return *typefaces.front();
    // Kept, so that later characters are looked up in it before the system is searched again.
    return *typefaces.emplace_back(std::move(fallback));
}

std::optional<DistanceField> Font::TakeWarmed(const Glyph& glyph)
{
    // `warmed` is keyed by index alone, and the same index in a fallback typeface would be a
    // different glyph.
    if (glyph.Source != typefaces.front().get())
        return std::nullopt;
    const std::scoped_lock lock(warmedLock);
    auto entry = warmed.extract(glyph.Index);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

} // namespace Vesperloom
