/*
 * Takes a clip from preparing to its end, one engine update at a time. Update opens the decoder
 * and the sound, raises the events and works out from the clock which frame is due; the texture's
 * signal that it is about to be drawn then gets that frame decoded and written. A failure on
 * either path is kept as text until an Update stops the player and reports it.
 */
#include "Engine/Video/VideoPlayer.h"

#include "Engine/Audio/StreamSource.h"
#include "Engine/Engine.h"
#include "Engine/Render/Texture.h"
#include "Engine/Video/TheoraDecoder.h"

namespace Vesperloom {

VideoPlayer::VideoPlayer(AssetRef<VideoClip> videoClip, std::shared_ptr<Texture> targetTexture)
    : clip(std::move(videoClip)), target(std::move(targetTexture))
{}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake()
{
    targetDraws = target->AboutToBeDrawn.Subscribe([this] { ShowDueFrame(); });
    appPauses = Engine::Lifecycle().PauseChanged.Subscribe([this](bool paused) {
        appIsPaused = paused;
        // Set on pausing and on resuming alike, so a pause that falls wholly between two updates
        // is noticed too.
        appWasPaused = true;
    });
}

void VideoPlayer::Prepare()
{
    Stop();
    state = State::Preparing;
}

void VideoPlayer::Play()
{
    if (state != State::Ready)
        return;
    state = State::Playing;
    startTime = lastAdvance = Engine::Time().UnscaledNow();
    // Forgets pauses from before the start, which must not shift the new start time, but keeps one
    // that is still going on.
    appWasPaused = appIsPaused;
    if (sound)
        sound->Play();
}

void VideoPlayer::Stop()
{
    state = State::Idle;
    decoder.reset();
    sound.reset();
    failure.clear();
    dueFrame = 0;
    // Differs from dueFrame, so the first frame is written as soon as there is a decoder, before
    // Play.
    shownFrame = -1;
}

void VideoPlayer::SetVolume(float value)
{
    volume = value;
    ApplyVolume();
}

void VideoPlayer::SetMuted(bool value)
{
    muted = value;
    ApplyVolume();
}

void VideoPlayer::Update()
{
    if (state == State::Preparing)
        Open();

    if (!failure.empty()) {
        // Copied because Stop clears the failure.
        const std::string reason = failure;
        Stop();
        ErrorReceived.Raise(reason);
    } else if (state == State::Preparing) {
        // The state changes before the event, so that a handler can call Play at once.
        state = State::Ready;
        Prepared.Raise();
    } else if (state == State::Playing) {
        Advance();
    }
}

void VideoPlayer::Open()
{
    if (!clip->stream.IsWhole || clip->stream.Frames.empty()) {
        failure = "the file is cut short or damaged";
        return;
    }
    try {
        decoder = std::make_unique<TheoraDecoder>(clip->stream);
        if (clip->HasAudioTrack())
            sound = std::make_unique<StreamSource>(clip->file, StreamSource::Repeat::Once);
        // The volume may have been set before there was a sound to take it.
        ApplyVolume();
    } catch (const std::runtime_error& problem) {
        failure = problem.what();
    }
}

void VideoPlayer::Advance()
{
    // The sound holds its place while the app is paused, so the picture must too. The first frame afterwards brings
    // the whole length of the pause with it.
    const double now = Engine::Time().UnscaledNow();
    // Tells whether the app was paused at any time since the last advance, and keeps the flag up
    // while it still is. If the last advance was at 10 s and the next comes at 15 s, the start
    // moves 5 s later and the position stays where it was.
    if (std::exchange(appWasPaused, appIsPaused))
        startTime += now - lastAdvance;
    lastAdvance = now;

    // Keeps rounding from making a frame late when the game's rate is a multiple of the clip's.
    constexpr double slack = 1e-6;
    const double position = now - startTime + slack;
    const auto lastFrame = static_cast<double>(clip->stream.Frames.size() - 1);
    // At 30 frames a second, 2.5 s gives frame 75. The cap holds the last frame once the clip is
    // over.
    dueFrame = static_cast<int>(std::min(position * clip->framesPerSecond, lastFrame));

    if (position >= clip->Length()) {
        state = State::Ended;
        EndReached.Raise();
    }
}

void VideoPlayer::ShowDueFrame()
{
    if (!decoder || shownFrame == dueFrame)
        return;
    try {
        target->Write(0, 0, clip->Width(), clip->Height(), decoder->DecodeFrame(dueFrame));
        shownFrame = dueFrame;
    } catch (const std::runtime_error& problem) {
        // Without a decoder the damaged frame is not tried again on every draw. Once EndReached
        // has been raised, no error may follow it.
        decoder.reset();
        if (state != State::Ended)
            failure = problem.what();
    }
}

void VideoPlayer::ApplyVolume()
{
    if (sound)
        sound->SetVolume(muted ? 0 : volume);
}

} // namespace Vesperloom
