/*
 * Loads and saves pictures through stb, turning the rows over on the way, because stb puts the top
 * row first and a Bitmap the bottom one.
 */
#include "Engine/Render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>

namespace Vesperloom {

Bitmap Bitmap::LoadPng(const std::filesystem::path& file)
{
    int width = 0;
    int height = 0;
    // Asking for 4 channels makes stb convert other formats, so the bytes can be read as Pixels.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                            stbi_image_free);
    if (!decoded)
        throw std::runtime_error("not a readable picture");

    Bitmap bitmap{width, height};
    const auto* topRowFirst = reinterpret_cast<const Pixel*>(decoded.get());
    // With a height of 3, row 0 goes to row 2.
    for (int row = 0; row < height; ++row)
        std::copy_n(topRowFirst + static_cast<std::size_t>(row) * width, width, &bitmap.At(0, height - 1 - row));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const int rowBytes = Width * static_cast<int>(sizeof(Pixel));
    // Starts at the top row and steps backwards through memory.
    if (!stbi_write_png(file.c_str(), Width, Height, 4, &At(0, Height - 1), -rowBytes))
        throw std::runtime_error("Could not write " + file.string());
}

} // namespace Vesperloom
