/*
 * Opens the sound output and services the streams. For a real device both happen on the worker
 * thread; for a loopback the constructor opens it, and Render services the streams on the caller's
 * thread. AddStream only leaves a stream in a list under the mutex, and ServiceStreams moves it to
 * a list of its own, so that decoding runs without the lock.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/StreamFeed.h"

#include <algorithm>
#include <cmath>

namespace Vesperloom {

namespace {

constexpr std::chrono::milliseconds ServiceInterval{100};

} // namespace

AudioMixer::AudioMixer(AudioOutput output) : kind(output)
{
    if (kind == AudioOutput::None)
        return;
    AudioDevice::SilenceDiagnostics();
    if (kind == AudioOutput::Device) {
        worker = std::jthread([this](std::stop_token stop) { RunDevice(stop); });
    } else {
        device = AudioDevice::OpenLoopback();
        open = device != nullptr;
    }
}

// The worker is declared last and so destroyed first: it is told to stop and joined while the
// streams and the device still exist. The streams then go before the device.
AudioMixer::~AudioMixer() = default;

void AudioMixer::SetSuspended(bool value)
{
    suspended = value;
    Wake();
}

std::vector<float> AudioMixer::Render(double seconds)
{
    if (kind != AudioOutput::Loopback || !open)
        throw std::logic_error("Only a loopback output can be rendered.");

    // 2 * 44100 * 100 / 1000 = 8820 values, or 100 ms of stereo. Streams are refilled before each
    // such piece, since a long stretch would drain their queues.
    constexpr std::size_t valuesPerService = 2 * AudioDevice::LoopbackSampleRate * ServiceInterval.count() / 1000;
    std::vector<float> stereo(2 * std::lround(seconds * AudioDevice::LoopbackSampleRate));
    for (std::size_t done = 0; done < stereo.size(); done += valuesPerService) {
        ServiceStreams();
        device->Render(std::span(stereo).subspan(done, std::min(valuesPerService, stereo.size() - done)));
    }
    return stereo;
}

void AudioMixer::AddStream(std::shared_ptr<StreamFeed> stream)
{
    if (kind == AudioOutput::None)
        return;
    const std::lock_guard lock(mutex);
    newStreams.push_back(std::move(stream));
}

void AudioMixer::Wake()
{
    const std::lock_guard lock(mutex);
    woken = true;
    wakeUp.notify_one();
}

void AudioMixer::RunDevice(std::stop_token stop)
{
    device = AudioDevice::OpenDefault();
    open = device != nullptr;
    while (open && !stop.stop_requested()) {
        ServiceStreams();
        std::unique_lock lock(mutex);
        // Ends on a wake, a stop request or after 100 ms. The flag keeps a Wake that arrives while
        // the streams are being serviced, when nobody is waiting.
        wakeUp.wait_for(lock, stop, ServiceInterval, [this] { return woken; });
        woken = false;
    }
}

void AudioMixer::ServiceStreams()
{
    {
        const std::lock_guard lock(mutex);
        streams.insert(streams.end(), newStreams.begin(), newStreams.end());
        newStreams.clear();
    }
    std::erase_if(streams, [](const auto& stream) { return stream->Abandoned.load(); });
    for (const auto& stream : streams)
        stream->Service(suspended);
}

} // namespace Vesperloom
