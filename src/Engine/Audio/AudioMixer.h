#pragma once

#include "Base/Event.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioOutput.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

namespace Vesperloom {

class StreamFeed;

/// Owns the sound output, and keeps the streams fed. A real device is opened and fed on a thread of its own, so it
/// never holds up a frame, and a long frame never starves it. Sounds are played through EffectSource and StreamSource,
/// which must not outlive it.
class AudioMixer {
public:
    /// The clip's name, its pitch and its volume. Raised whether or not there is an output.
    Event<std::string_view, float, float> EffectPlayed;

    explicit AudioMixer(AudioOutput output);
    ~AudioMixer();

    bool IsAudible() const { return open && !suspended; }

    /// While suspended, streams hold their place and new effects are dropped.
    void SetSuspended(bool value);

    /// With a loopback output: mixes the next stretch of sound, as interleaved stereo at its sample rate.
    std::vector<float> Render(double seconds);

    // For StreamSource.
    void AddStream(std::shared_ptr<StreamFeed> stream);
    void Wake();

private:
    void RunDevice(std::stop_token stop);
    void ServiceStreams();

    const AudioOutput kind;
    std::unique_ptr<AudioDevice> device;
    std::atomic<bool> open = false;
    std::atomic<bool> suspended = false;

    /// Touched only by the thread that services them.
    std::vector<std::shared_ptr<StreamFeed>> streams;

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::vector<std::shared_ptr<StreamFeed>> newStreams;
    bool woken = false;

    std::jthread worker;
};

} // namespace Vesperloom
