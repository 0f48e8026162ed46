/*
 * Turns a picture into a GL texture in two steps: a decode that needs no GL and may run on any
 * thread, and an upload on the first Bind. Decoding loads the file if there is one, works out
 * opacity and coverage, premultiplies and builds the mipmaps; `decoded` and the lock make that
 * happen once until Release. The upload then empties the copy in main memory. A changing picture
 * keeps its bytes instead, and Bind sends the rows that Write marked stale.
 */
#include "Engine/Render/Texture.h"

#include "Base/Log.h"
#include "Engine/Render/Renderer.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

namespace Vesperloom {

namespace {

constexpr int TileSize = 32;

/// Filtering reaches this far beyond a visible pixel, the first mipmaps included.
constexpr int FilterReach = 4;

/// A smaller picture costs less to fill than to cut up.
constexpr int SmallestCutPicture = 400 * 400;

void Premultiply(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.Pixels) {
        if (pixel.A == 255)
            continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 0
        // the colour becomes 0.
        for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
            *channel = static_cast<std::uint8_t>((*channel * pixel.A + 127) / 255);
    }
}

/// The next mipmap of a premultiplied picture.
Bitmap Halved(const Bitmap& from)
{
    // The two source pixels on either side of a new pixel's centre, which holds an odd size in place too.
    const auto sources = [](int index, int size, int fromSize) {
        // Halving 5 pixels to 2 gives `above` 1 and 4, so the pairs are 0, 1 and 3, 4, evenly
        // placed around the middle. A side of 1 stays 1 and gives `above` 1, which the clamp below
        // turns into the pair 0, 0.
        const int above = ((2 * index + 1) * fromSize + size) / (2 * size);
        return std::pair(above - 1, std::min(above, fromSize - 1));
    };

    Bitmap half{std::max(from.Width / 2, 1), std::max(from.Height / 2, 1)};
    for (int row = 0; row < half.Height; ++row) {
        const auto [bottom, top] = sources(row, half.Height, from.Height);
        for (int column = 0; column < half.Width; ++column) {
            const auto [left, right] = sources(column, half.Width, from.Width);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((from.At(left, bottom).*channel + from.At(right, bottom).*channel +
                                                  from.At(left, top).*channel + from.At(right, top).*channel + 2) /
                                                 4);
            };
            half.At(column, row) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

/// Made here, so that it can be done ahead: a software driver takes several frames' time over a large picture.
std::vector<Bitmap> MakeMipmaps(const Bitmap& picture)
{
    std::vector<Bitmap> levels;
    // An 8 by 2 picture yields 4 by 1, 2 by 1 and 1 by 1. The chain must reach 1 by 1, or GL
    // counts a texture with a mipmap filter as incomplete. `last` is taken anew from each
    // emplace_back, since a growing vector moves its levels.
    for (const Bitmap* last = &picture; last->Width > 1 || last->Height > 1;)
        last = &levels.emplace_back(Halved(*last));
    return levels;
}

void UploadLevel(int level, const Bitmap& bitmap)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels.data());
}

// Looks past the tile by FilterReach on each side, within the bitmap: for the tile at 32 it scans
// columns 28 to 67.
bool TileShowsAnything(const Bitmap& bitmap, int left, int bottom)
{
    const int right = std::min(left + TileSize + FilterReach, bitmap.Width);
    const int top = std::min(bottom + TileSize + FilterReach, bitmap.Height);
    for (int row = std::max(bottom - FilterReach, 0); row < top; ++row) {
        for (int column = std::max(left - FilterReach, 0); column < right; ++column) {
            if (bitmap.At(column, row).A != 0)
                return true;
        }
    }
    return false;
}

/// Runs of visible tiles, each grown upward for as long as the run above it has the same ends.
std::vector<Box> FindCoverage(const Bitmap& bitmap)
{
    const auto fraction = [&](int column, int row) {
        return Vec2{Clamp01(static_cast<float>(column) / bitmap.Width),
                    Clamp01(static_cast<float>(row) / bitmap.Height)};
    };

    std::vector<Box> boxes;
    for (int bottom = 0; bottom < bitmap.Height; bottom += TileSize) {
        // The tile at `right` is either empty or past the edge, so the next run can start one tile
        // after it. With tiles 0 and 1 visible and 2 empty, the run is 0 to 64 and the search goes
        // on at 96.
        for (int left = 0, right = 0; left < bitmap.Width; left = right + TileSize) {
            right = left;
            while (right < bitmap.Width && TileShowsAnything(bitmap, right, bottom))
                right += TileSize;
            if (right == left)
                continue;

            const Box run{fraction(left, bottom), fraction(right, bottom + TileSize)};
            // Exact comparison of floats works here, because both sides come from `fraction` with
            // the same whole numbers.
            const auto below = std::ranges::find_if(boxes, [&](const Box& box) {
                return box.Min.X == run.Min.X && box.Max == Vec2{run.Max.X, run.Min.Y};
            });
            if (below != boxes.end())
                below->Max = run.Max;
            else
                boxes.push_back(run);
        }
    }
    return boxes;
}

} // namespace

Texture::Texture(std::string textureName, Bitmap pixels, bool withMipmaps)
    : name(std::move(textureName)), width(pixels.Width), height(pixels.Height), mipmapped(withMipmaps),
      still(std::move(pixels))
{}

Texture::Texture(std::filesystem::path pngFile, bool withMipmaps)
    : name(pngFile.stem()), file(std::move(pngFile)), mipmapped(withMipmaps)
{
    // Reads the size without decoding the pixels, so a file that is damaged further on passes here
    // and is found out in DecodeNow.
    if (!stbi_info(file.c_str(), &width, &height, nullptr))
        throw std::runtime_error("not a readable picture");
}

// `changing` is sized from the format, width and height, so the class must declare it after them.
Texture::Texture(std::string textureName, int pixelWidth, int pixelHeight, Format pixelFormat)
    : name(std::move(textureName)), width(pixelWidth), height(pixelHeight), format(pixelFormat),
      changing(BytesPerPixel() * width * height)
{}

Texture::~Texture()
{
    if (glName != 0 && Renderer::Exists())
        glDeleteTextures(1, &glName);
}

void Texture::Write(int left, int bottom, int blockWidth, int blockHeight, std::span<const std::uint8_t> block)
{
    const std::size_t rowBytes = BytesPerPixel() * blockWidth;
    // An empty `changing` marks a still picture, which can't be written to.
    if (changing.empty() || left < 0 || bottom < 0 || left + blockWidth > width || bottom + blockHeight > height ||
        block.size() != rowBytes * blockHeight)
        throw std::logic_error("A block does not fit the texture " + name + ".");

    for (int row = 0; row < blockHeight; ++row) {
        const std::size_t firstPixel = static_cast<std::size_t>(bottom + row) * width + left;
        std::copy_n(block.data() + row * rowBytes, rowBytes, changing.data() + firstPixel * BytesPerPixel());
    }
    // An end of 0 means that nothing is stale, and then the old first row must not count. Writes
    // to rows 40 to 49 and 10 to 19 leave one range, 10 to 50, that takes in the rows between.
    firstStaleRow = endOfStaleRows > 0 ? std::min(firstStaleRow, bottom) : bottom;
    endOfStaleRows = std::max(endOfStaleRows, bottom + blockHeight);
}

void Texture::Decode() const
{
    if (decoded)
        return;
    // Checked again under the lock, since another thread may have finished the decode while this
    // one waited.
    const std::scoped_lock lock(decoding);
    if (!decoded)
        DecodeNow();
}

void Texture::DecodeNow() const
{
    if (!file.empty()) {
        try {
            still = Bitmap::LoadPng(file);
        } catch (const std::runtime_error&) {
            // Only noted here; Upload logs it. The width and height read by the constructor stay
            // as they were.
            damaged = true;
            still = Bitmap{1, 1};
        }
    }
    // A changing picture has nothing in `still`, so it keeps the defaults: not opaque, and covered
    // by one box over the whole.
    if (!still.Pixels.empty()) {
        opaque = std::ranges::all_of(still.Pixels, [](Pixel pixel) { return pixel.A == 255; });
        if (!opaque && still.Width * still.Height >= SmallestCutPicture)
            coverage = FindCoverage(still);
        // Must come before the mipmaps, or their averages would take in the colour of transparent
        // pixels.
        Premultiply(still);
        if (mipmapped)
            mipmaps = MakeMipmaps(still);
    }
    // Set last, because a thread that sees it true reads the other fields without the lock.
    decoded = true;
}

std::span<const Box> Texture::Coverage() const
{
    Decode();
    return coverage;
}

bool Texture::IsOpaque() const
{
    Decode();
    return opaque;
}

void Texture::Bind() const
{
    // Raised before the upload and the check for stale rows, so that what a listener writes is
    // part of this draw.
    AboutToBeDrawn.Raise();
    if (glName == 0)
        Upload();
    glBindTexture(GL_TEXTURE_2D, glName);
    if (endOfStaleRows > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width, endOfStaleRows - firstStaleRow,
                        format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        changing.data() + BytesPerPixel() * width * firstStaleRow);
        endOfStaleRows = 0;
    }
}

void Texture::Release() const
{
    // A picture without a file could not be decoded again, so it is kept.
    if (file.empty())
        return;
    // Waits for a decode on another thread to end before its results are dropped.
    const std::scoped_lock lock(decoding);
    if (glName != 0 && Renderer::Exists())
        glDeleteTextures(1, &glName);
    glName = 0;
    still = {};
    mipmaps = {};
    decoded = false;
}

void Texture::Upload() const
{
    Decode();
    if (damaged)
        Log::Warning("Resource " + file.filename().string() + " is damaged and is drawn as nothing.");

    glGenTextures(1, &glName);
    glBindTexture(GL_TEXTURE_2D, glName);
    // Set first, since the driver goes by it when it makes room for the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (changing.empty()) {
        // The pixels are freed once GL has copied them. `decoded` stays true, so coverage and
        // opacity can still be asked for without reading the file again.
        UploadLevel(0, std::exchange(still, {}));
        for (int level = 1; const Bitmap& mipmap : std::exchange(mipmaps, {}))
            UploadLevel(level++, mipmap);
    } else {
        const bool rgba = format == Format::Rgba;
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, changing.data());
        // The whole picture has just been sent, earlier writes included.
        endOfStaleRows = 0;
    }

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Vesperloom
