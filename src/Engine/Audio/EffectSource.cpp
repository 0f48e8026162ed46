/*
 * Plays clips on a fixed ring of voices, which is made with the first audible sound. PlayOnce
 * announces the sound even if nothing can be heard, then takes the next voice, cuts off what it
 * was playing and queues the clip's buffer. A clip is converted once per source, and its buffer is
 * kept for later plays.
 */
#include "Engine/Audio/EffectSource.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Engine.h"

#include <array>
#include <map>

namespace Vesperloom {

struct EffectSource::Playback {
    struct Slot {
        Voice Speaker;
        float VolumeScale = 1;
    };

    const SoundBuffer& BufferOf(const AssetRef<AudioClip>& clip)
    {
        const auto [entry, isNew] = Buffers.try_emplace(clip);
        if (isNew) {
            // OpenAL would place a single channel in a room, and change its level.
            std::vector<float> stereo;
            stereo.reserve(2 * clip->Samples.size());
            for (const float sample : clip->Samples)
                stereo.insert(stereo.end(), 2, sample);
            entry->second.Fill(stereo, clip->SampleRate);
        }
        return entry->second;
    }

    // Slots are taken in turn, whether or not they have finished: the 25th sound gets slot 24 % 24
    // = 0, which the first one had.
    Slot& TakeOldestSlot() { return Slots[SoundsPlayed++ % Slots.size()]; }

    // Declared before the slots, so that the voices are destroyed first and no buffer is deleted
    // while a voice holds it.
    std::map<AssetRef<AudioClip>, SoundBuffer> Buffers;
    std::array<Slot, 24> Slots;
    std::size_t SoundsPlayed = 0;
};

EffectSource::EffectSource(float sourceVolume) : volume(sourceVolume) {}

EffectSource::~EffectSource() = default;

void EffectSource::SetPitch(float value)
{
    pitch = value;
    RefreshVoices();
}

void EffectSource::SetMuted(bool value)
{
    muted = value;
    RefreshVoices();
}

void EffectSource::PlayOnce(const AssetRef<AudioClip>& clip, float volumeScale)
{
    AudioMixer& mixer = Engine::Audio();
    mixer.EffectPlayed.Raise(clip->Name, pitch, muted ? 0 : volume * volumeScale);
    if (!mixer.IsAudible())
        return;

    if (!playback)
        playback = std::make_unique<Playback>();
    Playback::Slot& slot = playback->TakeOldestSlot();
    slot.Speaker.Stop();
    slot.VolumeScale = volumeScale;
    // The slot still has the gain of its previous sound, so the new scale must reach the voice
    // before it plays.
    RefreshVoices();
    slot.Speaker.Enqueue(playback->BufferOf(clip));
    slot.Speaker.Play();
}

void EffectSource::RefreshVoices()
{
    if (!playback)
        return;
    for (Playback::Slot& slot : playback->Slots) {
        slot.Speaker.SetPitch(pitch);
        slot.Speaker.SetGain(muted ? 0 : volume * slot.VolumeScale);
    }
}

} // namespace Vesperloom
