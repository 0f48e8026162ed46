#pragma once

#include "Engine/Video/TheoraStream.h"

#include <memory>
#include <span>

namespace Vesperloom {

/// Turns the frames of a stream, which must outlive it, into pixels.
class TheoraDecoder {
public:
    /// Reads only the headers. Throws std::runtime_error when they are unusable.
    explicit TheoraDecoder(const TheoraStream& source);
    ~TheoraDecoder();

    /// Of the picture, without the padding that the codec adds.
    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    /// Opaque RGBA, the bottom row first, valid until the next call. Frames can only be asked for in rising order.
    /// Throws std::runtime_error when one is damaged.
    std::span<const std::uint8_t> DecodeFrame(int index);

private:
    struct Codec;

    void AdvanceTo(int index);
    void ConvertPicture();

    const TheoraStream& stream;
    std::unique_ptr<Codec> codec;
    std::vector<std::uint8_t> pixels;
    int nextFrame = 0;
};

} // namespace Vesperloom
