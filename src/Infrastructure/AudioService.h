/*
 * Declares the audio component, which owns the effect source, the music stream and a cache of
 * synthesized clips. The clip members start empty and are filled by the first Play that needs
 * them.
 */
#pragma once

#include "Base/Event.h"
#include "Core/IAudioService.h"
#include "Engine/Audio/EffectSource.h"
#include "Engine/Audio/StreamSource.h"
#include "Engine/Scene/Component.h"

#include <array>

namespace Vesperloom {

/// Plays the sound effects, each synthesized when it is first needed, and the music of the home and game scenes.
class AudioService final : public Component, public IAudioService {
public:
    bool Enabled() const override { return audioEnabled; }

    /// The player's sound switch, not the component's.
    void SetEnabled(bool value) override;

    void PlayMerge(int level, int combo) override;
    void PlayDrop() override;
    void PlayImpact(float intensity) override;
    void PlayUi(float pitch = 1) override;
    void PlayShopOpen() override;

    bool MusicAvailable() const { return musicSource != nullptr; }
    bool MusicPlaying() const { return musicSource && musicSource->IsPlaying(); }

private:
    // Sizes the clip array and caps the level in PlayMerge, so the two cannot drift apart.
    static constexpr int ChimeLevels = 11;
    static constexpr float EffectsVolume = 0.34f;

    void Awake() override;
    void Start() override;

    void OnSceneLoaded(std::string_view sceneName);
    void TryStartMusic(std::string_view sceneName);
    // Being a template defined in the source file, it can be called only from there.
    void Play(AssetRef<AudioClip>& clip, float pitch, float volumeScale, auto synthesize);

    EffectSource effectsSource{EffectsVolume};
    // Null before Awake, and afterwards if the music could not be loaded.
    std::unique_ptr<StreamSource> musicSource;
    // Level 1 is at index 0.
    std::array<AssetRef<AudioClip>, ChimeLevels> mergeClips;
    AssetRef<AudioClip> uiClip;
    AssetRef<AudioClip> dropClip;
    AssetRef<AudioClip> impactClip;
    AssetRef<AudioClip> shopOpenClip;
    // Far enough in the past that an impact at time 0 passes the gap check.
    double lastImpactTime = -10;
    bool audioEnabled = true;
    // Declared last, so it is destroyed before the members that its callback uses.
    Subscription sceneLoads;
};

} // namespace Vesperloom
