#pragma once

#include "Base/AssetRef.h"
#include "Engine/Video/TheoraStream.h"

#include <filesystem>

namespace Vesperloom {

/// A short Ogg Theora film, with or without Vorbis sound, for a VideoPlayer. It is held in memory, compressed.
class VideoClip {
public:
    /// From the resource "<path>.ogv". None when that is missing, or when not even its headers can be read, which is
    /// logged. Damage further in is reported by the player. It is not cached: its memory goes with its last user.
    static AssetRef<VideoClip> Load(std::string_view path);

    /// Throws std::runtime_error.
    explicit VideoClip(std::filesystem::path oggFile);

    int Width() const { return width; }
    int Height() const { return height; }

    /// In seconds.
    double Length() const { return static_cast<double>(stream.Frames.size()) / framesPerSecond; }
    bool HasAudioTrack() const { return stream.HasSound; }

private:
    friend class VideoPlayer;

    std::filesystem::path file;
    TheoraStream stream;
    int width = 0;
    int height = 0;
    double framesPerSecond = 1;
};

} // namespace Vesperloom
