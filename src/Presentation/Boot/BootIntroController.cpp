/*
 * Plays the title video on a canvas of its own and calls back when it is over. Awake prepares the
 * player under one time limit, and StartPlayback swaps that for a second one once the clip is
 * ready. The clip's end, an error and both time limits all lead to Complete, which cuts off the
 * other sources before it calls back.
 */
#include "Presentation/Boot/BootIntroController.h"

#include "Base/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/LayoutRules.h"
#include "Engine/Ui/RawImage.h"
#include "Engine/Video/VideoPlayer.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/UiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr const char* ClipResourcePath = "Vesperloom/Boot/BootTitle";
constexpr float PrepareTimeout = 12;
constexpr float LeastPlaybackTimeout = 8;
constexpr float PlaybackGrace = 4;
constexpr float Volume = 0.8f;
// Keeps the texture from having a zero side, which would also break the aspect ratio: a clip
// reporting 0 by 0 gets 16 by 16.
constexpr int LeastTextureSide = 16;
constexpr int SortingOrder = 2000;

void WarnOfSkipping(std::string_view what)
{
    Log::Warning(fmt::format("Boot intro {}. Continuing to the loading screen.", what));
}

} // namespace

// False means that `onCompleted` will not be called and the caller must go on by itself.
bool BootIntroController::TryPlay(GameObject& host, std::function<void()> onCompleted)
{
    auto found = VideoClip::Load(ClipResourcePath);
    if (!found) {
        WarnOfSkipping(fmt::format("not found at Resources/{}", ClipResourcePath));
        return false;
    }
    host.AddComponent<BootIntroController>(std::move(found), std::move(onCompleted));
    return true;
}

BootIntroController::BootIntroController(AssetRef<VideoClip> videoClip, std::function<void()> onCompleted)
    : clip(std::move(videoClip)), completionCallback(std::move(onCompleted))
{}

void BootIntroController::Awake()
{
    const auto texture = std::make_shared<Texture>("BootVideoTexture", std::max(clip->Width(), LeastTextureSide),
                                                   std::max(clip->Height(), LeastTextureSide), Texture::Format::Rgba);
    BuildSurface(texture);

    player = videoCanvasObject->AddComponent<VideoPlayer>(clip, texture);
    // Subscribed before Prepare, so that no early event is missed.
    listening += player->Prepared.Subscribe([this] { StartPlayback(); });
    listening += player->EndReached.Subscribe([this] { Complete(); });
    listening += player->ErrorReceived.Subscribe([this](const std::string& reason) {
        WarnOfSkipping("playback failed: " + reason);
        Complete();
    });
    player->Prepare();
    StartRoutine(WatchPreparation());
}

void BootIntroController::OnDestroy()
{
    // The canvas is a child of the host object, so it would outlive this component if left alone.
    if (videoCanvasObject)
        videoCanvasObject->Destroy();
}

void BootIntroController::BuildSurface(AssetRef<Texture> texture)
{
    videoCanvasObject = Object().CreateChild("BootVideoCanvas");
    auto& canvas = UiFactory::EnsureCanvas(*videoCanvasObject, SortingOrder);
    canvas.ReferenceResolution = {540, 960};
    UiFactory::Image("BlackBackground", canvas, Stretch, {.Tint = Black, .RaycastTarget = false});

    auto& surface = UiFactory::Rect("VideoSurface", canvas).Object();
    surface.AddComponent<AspectFitter>(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    surface.AddComponent<RawImage>().Picture = std::move(texture);
}

Routine BootIntroController::WatchPreparation()
{
    co_yield Wait::RealSeconds(PrepareTimeout);
    WarnOfSkipping("timed out while preparing");
    Complete();
}

void BootIntroController::StartPlayback()
{
    auto* app = AppBootstrapper::Instance();
    // Without a bootstrapper there is no setting to read, and the sound stays on.
    const bool soundOn = !app || app->Save().Settings.SoundEnabled;
    player->SetMuted(!soundOn);
    player->SetVolume(soundOn ? Volume : 0);
    player->Play();

    // Ends the preparation limit. It must come before the new routine starts, or it would stop
    // that one too.
    StopAllRoutines();
    StartRoutine(WatchPlayback());
}

Routine BootIntroController::WatchPlayback()
{
    // A 3-second clip gets the least limit of 8 seconds, a 10-second clip gets 14.
    co_yield Wait::RealSeconds(std::max(LeastPlaybackTimeout, static_cast<float>(clip->Length()) + PlaybackGrace));
    Complete();
}

void BootIntroController::Complete()
{
    // Subscriptions and routines go first, so that stopping the player cannot lead back here and
    // call back twice.
    listening.Clear();
    StopAllRoutines();
    player->Stop();
    videoCanvasObject->SetActive(false);
    Destroy();
    completionCallback();
}

} // namespace Vesperloom
