#pragma once

#include "Base/AssetRef.h"
#include "Engine/Audio/AudioClip.h"

namespace Vesperloom {

/// Plays short clips, which may overlap. Its pitch and its muting also reach the ones that are already sounding.
class EffectSource {
public:
    explicit EffectSource(float sourceVolume);
    ~EffectSource();

    void SetPitch(float value);
    void SetMuted(bool value);

    /// When every voice is busy, the oldest sound gives way.
    void PlayOnce(const AssetRef<AudioClip>& clip, float volumeScale);

private:
    struct Playback;

    void RefreshVoices();

    const float volume;
    float pitch = 1;
    bool muted = false;

    /// Made with the first sound that can be heard.
    std::unique_ptr<Playback> playback;
};

} // namespace Vesperloom
