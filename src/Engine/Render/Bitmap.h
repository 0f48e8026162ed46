#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Vesperloom {

struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, with straight alpha. Row 0 is the bottom one.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels = std::vector<Pixel>(static_cast<std::size_t>(Width) * Height);

    Pixel& At(int column, int row) { return Pixels[static_cast<std::size_t>(row) * Width + column]; }
    const Pixel& At(int column, int row) const { return Pixels[static_cast<std::size_t>(row) * Width + column]; }

    /// Both throw std::runtime_error.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Vesperloom
