#pragma once

#include "Base/Event.h"
#include "Base/Maths.h"
#include "Engine/Render/Bitmap.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>

namespace Vesperloom {

/// A picture for the renderer: bilinear, clamped, and premultiplied on its way to the GPU. It gets there when it is
/// first drawn, so it can be made without any graphics. A still picture then gives up its copy in main memory.
class Texture {
public:
    enum class Format {
        /// Four bytes a pixel, already premultiplied.
        Rgba,
        /// One byte a pixel, which a shader reads as red.
        Single,
    };

    /// The last moment to Write, for a picture that is only worth making when it is seen.
    Event<> AboutToBeDrawn;

    /// A still picture drawn by code. It needs mipmaps only if it is shown far smaller than it is.
    Texture(std::string textureName, Bitmap pixels, bool withMipmaps = false);

    /// A still picture from a PNG file. Reads only its size; throws std::runtime_error when it can't. Mipmaps keep
    /// it smooth where it is drawn at less than half its size, and cost a third more memory.
    explicit Texture(std::filesystem::path pngFile, bool withMipmaps = true);

    /// A picture that changes through Write. It starts as all zeroes.
    Texture(std::string textureName, int pixelWidth, int pixelHeight, Format pixelFormat);

    ~Texture();

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }

    /// Counts up in the order textures are made.
    int Serial() const { return serial; }

    /// Replaces a block of a changing picture. The block's rows are tightly packed, the bottom one first.
    void Write(int left, int bottom, int blockWidth, int blockHeight, std::span<const std::uint8_t> block);

    /// Does the slow part of the first draw. Any thread may call it.
    void Decode() const;
    bool IsDecoded() const { return decoded; }

    /// Rectangles, as fractions of the picture, outside which it is fully transparent.
    std::span<const Box> Coverage() const;
    bool IsOpaque() const;

    /// For the renderer.
    void Bind() const;

    /// Gives up a picture from a file, on the GPU and in main memory, until it is next drawn or decoded. For art that
    /// is out of use for a while. The main thread calls it.
    void Release() const;

private:
    void DecodeNow() const;
    void Upload() const;
    std::size_t BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    static inline int texturesMade = 0;

    std::string name;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    bool mipmapped = false;
    const int serial = ++texturesMade;

    std::vector<std::uint8_t> changing;
    mutable int firstStaleRow = 0;
    mutable int endOfStaleRows = 0;

    mutable std::mutex decoding;
    mutable std::atomic<bool> decoded = false;
    mutable Bitmap still;
    mutable std::vector<Bitmap> mipmaps;
    mutable bool damaged = false;
    mutable bool opaque = false;
    mutable std::vector<Box> coverage{{{0, 0}, {1, 1}}};
    mutable unsigned glName = 0;
};

} // namespace Vesperloom
