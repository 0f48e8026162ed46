#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace Vesperloom {

/// Decodes the Vorbis sound of an Ogg file piece by piece, as interleaved stereo. Other streams in the file are
/// skipped.
class VorbisReader {
public:
    /// Reads only the headers. Throws std::runtime_error when the file holds no readable sound.
    explicit VorbisReader(const std::filesystem::path& file);

    int SampleRate() const { return sampleRate; }

    /// Returns how many values it wrote: fewer than asked for only at the end, or where the file is beyond reading.
    std::size_t Read(std::span<float> stereo);
    void Rewind();

private:
    struct Close {
        void operator()(OggVorbis_File* opened) const;
    };

    bool OpenAtStart();

    std::ifstream bytes;
    std::unique_ptr<OggVorbis_File, Close> decoder;
    int sampleRate = 0;
};

} // namespace Vesperloom
