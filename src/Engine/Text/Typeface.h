#pragma once

#include "Base/Maths.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Vesperloom {

/// A glyph as a signed distance field: 128 on its edge, and more inside. Row 0 is the bottom one.
struct DistanceField {
    static constexpr int TexelsPerEm = 64;
    /// How many texels the field reaches beyond the glyph's edge.
    static constexpr int Spread = 11;

    int Width = 0;
    int Height = 0;
    /// Of the lower left corner from the pen, in texels.
    Vec2 Corner;
    std::vector<std::uint8_t> Texels;
};

/// One font file. Lengths are in ems. Two typefaces share nothing, so each may be used on a thread of its own.
class Typeface {
public:
    /// None when the file is not a scalable font.
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file);

    /// The system's bold font of exactly that family.
    static std::optional<std::filesystem::path> FindSystemFamily(const std::string& family);

    /// The system's best heavy sans-serif font among those that have the character.
    static std::optional<std::filesystem::path> FindSystemFontWith(char32_t character);

    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    const std::filesystem::path& File() const { return file; }
    float Ascent() const;
    /// Below the baseline, as a positive length.
    float Descent() const;

    /// 0, the glyph that stands for a missing one, when the typeface lacks the character.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Top(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;

    /// Takes several milliseconds.
    DistanceField Render(unsigned glyph) const;

private:
    Typeface() = default;

    float ToEms(long fontUnits) const;

    std::filesystem::path file;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};

} // namespace Vesperloom
