/*
 * Decodes Ogg Vorbis with the vorbisfile library, which gets its bytes from an ifstream through a
 * callback. Opening and rewinding are the same step: a new decoder is started at byte 0. Read then
 * gathers small decoded pieces into the caller's span.
 */
#include "Engine/Audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Vesperloom {

namespace {

constexpr long HighestSampleRate = 192'000;

std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* source)
{
    auto& bytes = *static_cast<std::ifstream*>(source);
    bytes.read(static_cast<char*>(into), static_cast<std::streamsize>(size * count));
    return static_cast<std::size_t>(bytes.gcount()) / size;
}

} // namespace

void VorbisReader::Close::operator()(OggVorbis_File* opened) const
{
    // The library was given no close callback, so this leaves the stream open for the next
    // decoder.
    ov_clear(opened);
    delete opened;
}

VorbisReader::VorbisReader(const std::filesystem::path& file) : bytes(file, std::ios::binary)
{
    if (!OpenAtStart())
        throw std::runtime_error("no readable Vorbis sound");
    const long rate = ov_info(decoder.get(), -1)->rate;
    if (rate > HighestSampleRate)
        throw std::runtime_error("the sample rate is too high");
    sampleRate = static_cast<int>(rate);
}

std::size_t VorbisReader::Read(std::span<float> stereo)
{
    std::size_t written = 0;
    // Room is counted in frames, so 16384 free values ask for 8192. One call may yield far fewer,
    // hence the loop.
    while (const int room = static_cast<int>((stereo.size() - written) / 2)) {
        float** channels = nullptr;
        const long frames = ov_read_float(decoder.get(), &channels, room, nullptr);
        // A hole is a gap in the data, after which decoding can go on.
        if (frames == OV_HOLE)
            continue;
        if (frames <= 0)
            break;

        // Asked for each piece, since chained streams may differ in channels. Mono is doubled, and
        // channels after the second are dropped.
        const float* right = channels[ov_info(decoder.get(), -1)->channels > 1 ? 1 : 0];
        for (long frame = 0; frame < frames; ++frame) {
            stereo[written++] = channels[0][frame];
            stereo[written++] = right[frame];
        }
    }
    return written;
}

void VorbisReader::Rewind()
{
    // After a failure, Read finds nothing.
    OpenAtStart();
}

// The library is not allowed to seek: in a film whose sound fits on one page, it would skip all of it.
bool VorbisReader::OpenAtStart()
{
    // Reading to the end sets the fail bit, and seekg does nothing while that is set.
    bytes.clear();
    bytes.seekg(0);
    decoder.reset(new OggVorbis_File{});
    return ov_open_callbacks(&bytes, decoder.get(), nullptr, 0, {.read_func = ReadBytes}) == 0;
}

} // namespace Vesperloom
