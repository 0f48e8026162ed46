#pragma once

#include "Engine/Text/GlyphAtlas.h"

#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Vesperloom {

/// A typeface at every size, with the system's fonts behind it for the characters it lacks. Lengths are in ems.
///
/// Measuring a glyph is cheap. Its picture is made when it is first drawn, unless WarmUp has got there first.
class Font {
public:
    struct Glyph {
        const Typeface* Source = nullptr;
        unsigned Index = 0;
        float Advance = 0;
        mutable std::optional<GlyphPicture> Picture;
    };

    explicit Font(std::unique_ptr<Typeface> primary);

    const std::filesystem::path& File() const { return typefaces.front()->File(); }
    float Ascent() const { return typefaces.front()->Ascent(); }
    float Descent() const { return typefaces.front()->Descent(); }
    float CapHeight() const { return capHeight; }

    /// A character that no font has is a replacement mark. The reference stays good for as long as the font lives.
    const Glyph& GlyphOf(char32_t character);
    static float Kerning(const Glyph& left, const Glyph& right);
    const GlyphPicture& PictureOf(const Glyph& glyph);

    /// Starts to make the pictures of printable ASCII on a worker thread.
    void WarmUp();

private:
    const Typeface& TypefaceWith(char32_t character);
    std::optional<DistanceField> TakeWarmed(const Glyph& glyph);

    std::vector<std::unique_ptr<Typeface>> typefaces;
    std::unordered_map<char32_t, Glyph> glyphs;
    GlyphAtlas atlas;
    float capHeight = 0;

    std::mutex warmedLock;
    std::map<unsigned, DistanceField> warmed;
    std::jthread warmer;
};

} // namespace Vesperloom
