#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Video/VideoClip.h"

namespace Vesperloom {

class StreamSource;
class Texture;
class TheoraDecoder;

/// Plays a clip once, on unscaled time, into a texture and to the speakers: Prepare, wait for Prepared, then Play.
///
/// It stands still while the app is paused.
/// A frame is decoded only when the texture is about to be drawn, and those that are overdue by then are skipped.
/// The events come from the player's own update, never from inside a call. A handler may stop or destroy the player.
class VideoPlayer final : public Component {
public:
    Event<> Prepared;
    Event<> EndReached;

    /// With the reason, which has no full stop. The player has stopped by then.
    Event<std::string> ErrorReceived;

    /// The target is a changing RGBA texture no smaller than the clip; the picture goes into its lower left corner.
    VideoPlayer(AssetRef<VideoClip> videoClip, std::shared_ptr<Texture> targetTexture);
    ~VideoPlayer() override;

    /// Ends in Prepared, with the first frame on show, or in ErrorReceived.
    void Prepare();
    bool IsPrepared() const { return state == State::Ready || state == State::Playing; }

    /// Does nothing unless it is prepared. Ends in EndReached or ErrorReceived.
    void Play();
    bool IsPlaying() const { return state == State::Playing; }

    /// No event follows, and it is no longer prepared. The texture keeps what it last showed.
    void Stop();

    // Both do nothing to a clip without sound.
    void SetVolume(float value);
    void SetMuted(bool value);

private:
    enum class State { Idle, Preparing, Ready, Playing, Ended };

    void Awake() override;
    void Update() override;

    void Open();
    void Advance();
    void ShowDueFrame();
    void ApplyVolume();

    const AssetRef<VideoClip> clip;
    const std::shared_ptr<Texture> target;
    std::unique_ptr<TheoraDecoder> decoder;
    std::unique_ptr<StreamSource> sound;
    Subscription targetDraws;
    Subscription appPauses;

    State state = State::Idle;
    std::string failure;
    double startTime = 0;
    double lastAdvance = 0;
    bool appIsPaused = false;
    /// At any time since the last advance.
    bool appWasPaused = false;
    int dueFrame = 0;
    int shownFrame = -1;
    float volume = 1;
    bool muted = false;
};

} // namespace Vesperloom
