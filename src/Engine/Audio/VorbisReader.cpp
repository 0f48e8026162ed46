#include "Engine/Audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Vesperloom {

namespace {

constexpr long HighestSampleRate = 192'000;

} // namespace

void VorbisReader::Close::operator()(OggVorbis_File* opened) const
{
    ov_clear(opened);
    delete opened;
}

VorbisReader::VorbisReader(const std::filesystem::path& file) : decoder(new OggVorbis_File{})
{
    if (ov_fopen(file.c_str(), decoder.get()) != 0)
        throw std::runtime_error("no readable Vorbis sound");
    const long rate = ov_info(decoder.get(), -1)->rate;
    if (rate > HighestSampleRate)
        throw std::runtime_error("the sample rate is too high");
    sampleRate = static_cast<int>(rate);
}

std::size_t VorbisReader::Read(std::span<float> stereo)
{
    std::size_t written = 0;
    while (const int room = static_cast<int>((stereo.size() - written) / 2)) {
        float** channels = nullptr;
        const long frames = ov_read_float(decoder.get(), &channels, room, nullptr);
        if (frames == OV_HOLE)
            continue;
        if (frames <= 0)
            break;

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
    ov_pcm_seek(decoder.get(), 0);
}

} // namespace Vesperloom
