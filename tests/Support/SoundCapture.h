#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Engine.h"

#include <string>
#include <vector>

namespace Vesperloom {

/// Collects the sound effects that the running engine plays while this lives. It needs no sound output.
struct SoundCapture {
    struct Sound {
        /// "UiTap", "DropPlop", "SoftImpact", "ShopBell", or "Merge_1" to "Merge_11".
        std::string Name;
        float Pitch;
        float Volume;
    };

    std::vector<Sound> Played;

    /// The pitch of each playing of that clip, in order.
    std::vector<float> Pitches(std::string_view name) const
    {
        std::vector<float> pitches;
        for (const Sound& sound : Played) {
            if (sound.Name == name)
                pitches.push_back(sound.Pitch);
        }
        return pitches;
    }

private:
    Subscription listening =
        Engine::Audio().EffectPlayed.Subscribe([this](std::string_view name, float pitch, float volume) {
            Played.push_back({std::string(name), pitch, volume});
        });
};

} // namespace Vesperloom
