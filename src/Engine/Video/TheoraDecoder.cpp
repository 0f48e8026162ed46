/*
 * Feeds the stored packets of a Theora stream to libtheora and turns the resulting Y'CbCr planes
 * into RGBA. The constructor reads the headers only and refuses sizes or rates outside its limits.
 * DecodeFrame then brings the codec up to the wanted frame and converts that one picture into a
 * buffer that the next call overwrites. The position in the stream is kept between calls, so the
 * index has to rise from call to call.
 */
#include "Engine/Video/TheoraDecoder.h"

#include <algorithm>
#include <stdexcept>
#include <theora/theoradec.h>

namespace Vesperloom {

namespace {

// A header beyond these is taken for damage: it would cost gigabytes, or play for hours.
constexpr unsigned LongestSide = 4096;
constexpr double LowestFrameRate = 1;

/// The codec only reads the bytes, though its type does not say so.
ogg_packet AsOggPacket(const TheoraStream::Packet& bytes)
{
    return {.packet = const_cast<std::uint8_t*>(bytes.data()), .bytes = std::ssize(bytes)};
}

bool IsKeyFrame(const TheoraStream::Packet& bytes)
{
    ogg_packet packet = AsOggPacket(bytes);
    return th_packet_iskeyframe(&packet) == 1;
}

const std::uint8_t* Row(const th_img_plane& plane, int row)
{
    // The stride is not the row's width and may be negative, so the product is taken in a signed,
    // pointer-sized type.
    return plane.data + static_cast<std::ptrdiff_t>(row) * plane.stride;
}

std::uint8_t ToByte(int fixedPoint)
{
    // Adding 128, half of 256, rounds to the nearest. Luma 235 gives 298 * 219 = 65262 and so 255;
    // luma 255 gives 278, which the clamp brings back to 255.
    return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255));
}

} // namespace

// Owns what libtheora allocates. Both pointers may still be null on destruction, which the
// library's free functions accept. As a finished member it is also cleaned up when the decoder's
// constructor throws.
struct TheoraDecoder::Codec {
    Codec()
    {
        th_info_init(&Info);
        th_comment_init(&Comment);
    }

    ~Codec()
    {
        th_decode_free(Context);
        th_setup_free(Setup);
        th_comment_clear(&Comment);
        th_info_clear(&Info);
    }

    th_info Info;
    th_comment Comment;
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Context = nullptr;
};

TheoraDecoder::TheoraDecoder(const TheoraStream& source) : stream(source), codec(std::make_unique<Codec>())
{
    for (const auto& header : stream.Headers) {
        ogg_packet packet = AsOggPacket(header);
        // libtheora accepts the identification header only from a packet marked as the beginning
        // of its stream.
        packet.b_o_s = &header == &stream.Headers.front();
        // Zero means that picture data came where a header was due, so it counts as damage too.
        if (th_decode_headerin(&codec->Info, &codec->Comment, &codec->Setup, &packet) <= 0)
            throw std::runtime_error("a video header is damaged");
    }
    // The setup comes with the third header. It is still null when there were fewer, or none at
    // all, in which case the loop above never ran.
    if (!codec->Setup)
        throw std::runtime_error("no readable Theora video");
    if (std::max(codec->Info.frame_width, codec->Info.frame_height) > LongestSide || Width() == 0 || Height() == 0 ||
        FramesPerSecond() < LowestFrameRate)
        throw std::runtime_error("the size or the frame rate is out of range");
}

TheoraDecoder::~TheoraDecoder() = default;

int TheoraDecoder::Width() const
{
    return static_cast<int>(codec->Info.pic_width);
}

int TheoraDecoder::Height() const
{
    return static_cast<int>(codec->Info.pic_height);
}

double TheoraDecoder::FramesPerSecond() const
{
    return static_cast<double>(codec->Info.fps_numerator) / codec->Info.fps_denominator;
}

std::span<const std::uint8_t> TheoraDecoder::DecodeFrame(int index)
{
    AdvanceTo(index);
    ConvertPicture();
    return pixels;
}

void TheoraDecoder::AdvanceTo(int index)
{
    // A frame builds on those before it, but no further back than the last key frame.
    int first = index;
    // Stops at nextFrame at the latest, since all before it is done with. With nextFrame 5, index
    // 12 and a key frame at 9, frames 9 to 12 are decoded and 5 to 8 skipped; without that key
    // frame, 5 to 12 are all decoded.
    while (first > nextFrame && !IsKeyFrame(stream.Frames[first]))
        --first;

    // Decoding can only start on a key frame. If there is none to start on, the context stays null
    // and the loop below throws.
    if (!codec->Context && IsKeyFrame(stream.Frames[first]))
        codec->Context = th_decode_alloc(&codec->Info, codec->Setup);
    for (nextFrame = first; nextFrame <= index; ++nextFrame) {
        const ogg_packet packet = AsOggPacket(stream.Frames[nextFrame]);
        // Only negative results are errors: a packet that repeats the last picture answers with a
        // positive number.
        if (!codec->Context || th_decode_packetin(codec->Context, &packet, nullptr) < 0)
            throw std::runtime_error("a frame is damaged");
    }
}

void TheoraDecoder::ConvertPicture()
{
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(codec->Context, planes);
    // The shifts are 1 where the colour planes have half the resolution and 0 where they have the
    // full one. With a rowShift of 1, luma rows 100 and 101 share colour row 50.
    const int columnShift = planes[1].width < planes[0].width;
    const int rowShift = planes[1].height < planes[0].height;
    const int left = static_cast<int>(codec->Info.pic_x);
    const int right = left + Width();
    const int top = static_cast<int>(codec->Info.pic_y);

    pixels.resize(std::size_t{4} * Width() * Height());
    std::uint8_t* out = pixels.data();
    // The codec's rows run from the top, so reading them backwards puts the bottom row first.
    for (int row = top + Height() - 1; row >= top; --row) {
        const std::uint8_t* lumaRow = Row(planes[0], row);
        const std::uint8_t* blueRow = Row(planes[1], row >> rowShift);
        const std::uint8_t* redRow = Row(planes[2], row >> rowShift);
        for (int column = left; column < right; ++column) {
            // BT.601 with studio range, in 256ths.
            const int luma = 298 * (lumaRow[column] - 16);
            const int blue = blueRow[column >> columnShift] - 128;
            const int red = redRow[column >> columnShift] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
}

} // namespace Vesperloom
