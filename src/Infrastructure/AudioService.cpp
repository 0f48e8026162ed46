/*
 * Plays sound effects through one shared source and runs the music according to the sound switch
 * and the scene. Each effect goes through Play, which synthesizes its clip on first use and keeps
 * it in the member passed in. Awake loads the music and listens for scene loads, and Start then
 * tries the scene that is already active.
 */
#include "Infrastructure/AudioService.h"

#include "Base/Maths.h"
#include "Core/SceneNames.h"
#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Infrastructure/SoundSynthesis.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr std::string_view MusicPath = "Vesperloom/Audio/Music/ArcaneGardenLoop";
constexpr float MusicVolume = 0.15f;

/// A settling pile reports many contacts in one step.
constexpr double ShortestImpactGap = 0.035;

} // namespace

void AudioService::Awake()
{
    musicSource = StreamSource::Load(MusicPath, StreamSource::Repeat::Loop);
    // Music is optional: without a source the effects still work, so each use checks for null.
    if (musicSource)
        musicSource->SetVolume(MusicVolume);
    sceneLoads = Engine::Scenes().SceneLoaded.Subscribe([this](const std::string& name) { OnSceneLoaded(name); });
}

void AudioService::Start()
{
    TryStartMusic(Engine::Scenes().ActiveSceneName());
}

void AudioService::SetEnabled(bool value)
{
    audioEnabled = value;
    effectsSource.SetMuted(!value);
    if (value)
        TryStartMusic(Engine::Scenes().ActiveSceneName());
    else if (musicSource)
        musicSource->Pause();
}

void AudioService::Play(AssetRef<AudioClip>& clip, float pitch, float volumeScale, auto synthesize)
{
    // Returning here also avoids synthesizing clips while sound is off.
    if (!audioEnabled)
        return;
    if (!clip)
        clip = std::make_shared<AudioClip>(synthesize());
    effectsSource.SetPitch(pitch);
    effectsSource.PlayOnce(clip, volumeScale);
}

void AudioService::PlayMerge(int level, int combo)
{
    // The level indexes the clip array, so it is limited first; level 14 plays the chime of level
    // 11.
    level = std::clamp(level, 1, ChimeLevels);
    // Combo 3 gives 1.025, and from combo 11 on the pitch stays at 1.28. Since the combo alters
    // only the pitch, one clip per level is enough.
    const float pitch = std::clamp(0.92f + 0.035f * combo, 0.92f, 1.28f);
    Play(mergeClips[level - 1], pitch, 1, [level] {
        return SoundSynthesis::CreateMergeChime(fmt::format("Merge_{}", level), 142 + 24.0f * level,
                                                0.18f + 0.003f * level);
    });
}

void AudioService::PlayDrop()
{
    Play(dropClip, 1, 0.72f, [] { return SoundSynthesis::CreatePlop("DropPlop", 118, 0.13f, 0.32f); });
}

void AudioService::PlayImpact(float intensity)
{
    // Unscaled time keeps the gap the same when the game's time is slowed or stopped.
    const double now = Engine::Time().UnscaledNow();
    // Play checks the switch as well, but testing it here keeps a muted impact from restarting the
    // gap.
    if (!audioEnabled || now - lastImpactTime < ShortestImpactGap)
        return;
    lastImpactTime = now;

    intensity = Clamp01(intensity);
    // Harder impacts sound lower and louder: pitch falls from 1.12 to 0.82 while volume rises from
    // 0.12 to 0.34.
    Play(impactClip, 1.12f - 0.3f * intensity, 0.12f + 0.22f * intensity,
         [] { return SoundSynthesis::CreatePlop("SoftImpact", 86, 0.095f, 0.18f); });
}

void AudioService::PlayUi(float pitch)
{
    Play(uiClip, pitch, 0.45f, [] { return SoundSynthesis::CreateTone("UiTap", 540, 0.055f); });
}

void AudioService::PlayShopOpen()
{
    Play(shopOpenClip, 1, 0.72f, SoundSynthesis::CreateShopBell);
}

void AudioService::OnSceneLoaded(std::string_view sceneName)
{
    // The bootstrap scene stops the music. Scenes other than that, home and game leave it as it
    // is.
    if (sceneName != SceneNames::Bootstrap)
        TryStartMusic(sceneName);
    else if (musicSource)
        musicSource->Stop();
}

void AudioService::TryStartMusic(std::string_view sceneName)
{
    if (audioEnabled && musicSource && (sceneName == SceneNames::Home || sceneName == SceneNames::Game))
        musicSource->Play();
}

} // namespace Vesperloom
