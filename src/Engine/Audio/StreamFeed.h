#pragma once

#include "Engine/Audio/Voice.h"
#include "Engine/Audio/VorbisReader.h"

#include <array>
#include <atomic>
#include <vector>

namespace Vesperloom {

/// The working half of a StreamSource. The main thread only states its wishes here; the mixer's thread decodes and
/// makes the voice follow them. So neither ever waits for the other.
class StreamFeed {
public:
    StreamFeed(const std::filesystem::path& file, bool loops) : reader(file), looping(loops) {}

    std::atomic<bool> WantsToPlay = false;
    std::atomic<bool> WantsToRewind = false;
    std::atomic<bool> Abandoned = false;
    std::atomic<float> Gain = 1;

    /// Needs an open output.
    void Service(bool suspended);

private:
    /// Together about 1.5 s of sound, which is how long the mixer's thread may be starved without a gap.
    static constexpr int BufferCount = 8;
    static constexpr int FramesPerBuffer = 8192;

    struct Playback {
        std::vector<float> Decoded = std::vector<float>(2 * FramesPerBuffer);
        std::array<SoundBuffer, BufferCount> Buffers;
        int NextBuffer = 0;
        Voice Speaker;
    };

    bool EnqueueNextBuffer();

    VorbisReader reader;
    const bool looping;
    std::unique_ptr<Playback> playback;
};

} // namespace Vesperloom
