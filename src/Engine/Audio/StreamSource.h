#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Vesperloom {

class StreamFeed;

/// Plays a long sound from its Ogg Vorbis file, which is decoded bit by bit off the main thread.
class StreamSource {
public:
    enum class Repeat { Once, Loop };

    /// From the resource "<path>.ogg". None when that is missing, or malformed, which is logged.
    static std::unique_ptr<StreamSource> Load(std::string_view path, Repeat repeat);

    /// Throws std::runtime_error when the file holds no readable sound.
    StreamSource(const std::filesystem::path& file, Repeat repeat);
    ~StreamSource();
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;

    void SetVolume(float volume);

    /// From Play until Pause or Stop, whether or not anything can be heard.
    bool IsPlaying() const;

    /// Goes on from where it was paused, and else starts at the beginning.
    void Play();
    void Pause();
    void Stop();

private:
    std::shared_ptr<StreamFeed> feed;
};

} // namespace Vesperloom
