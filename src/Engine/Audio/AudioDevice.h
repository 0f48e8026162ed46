#pragma once

#include <memory>
#include <span>

namespace Vesperloom {

/// An open OpenAL output. While it lives, voices and buffers belong to it, on every thread.
class AudioDevice {
public:
    static constexpr int LoopbackSampleRate = 44'100;

    /// A machine without sound is no error, but the sound libraries would print many. Call this before opening.
    static void SilenceDiagnostics();

    /// None when there is no output. May take a long time.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();

    /// For a loopback only.
    void Render(std::span<float> stereo);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> opened);

    std::unique_ptr<Handles> handles;
};

} // namespace Vesperloom
