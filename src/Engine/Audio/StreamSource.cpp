/*
 * The main thread's side of a stream: it writes wishes into a shared StreamFeed and wakes the
 * mixer to act on them. Where there is an output, the mixer shares ownership, so the feed outlives
 * this object until the mixer finds it abandoned.
 */
#include "Engine/Audio/StreamSource.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/StreamFeed.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"

namespace Vesperloom {

std::unique_ptr<StreamSource> StreamSource::Load(std::string_view path, Repeat repeat)
{
    std::unique_ptr<StreamSource> source;
    Engine::Resources().Open(path, ".ogg",
                             [&](const auto& file) { source = std::make_unique<StreamSource>(file, repeat); });
    return source;
}

StreamSource::StreamSource(const std::filesystem::path& file, Repeat repeat)
    : feed(std::make_shared<StreamFeed>(file, repeat == Repeat::Loop))
{
    Engine::Audio().AddStream(feed);
}

StreamSource::~StreamSource()
{
    feed->Abandoned = true;
    Engine::Audio().Wake();
}

void StreamSource::SetVolume(float volume)
{
    feed->Gain = volume;
    Engine::Audio().Wake();
}

bool StreamSource::IsPlaying() const
{
    // This is the wish, not the voice's state: a sound that plays once still counts as playing
    // after its end, until Pause or Stop.
    return feed->WantsToPlay;
}

void StreamSource::Play()
{
    feed->WantsToPlay = true;
    Engine::Audio().Wake();
}

void StreamSource::Pause()
{
    feed->WantsToPlay = false;
    Engine::Audio().Wake();
}

void StreamSource::Stop()
{
    Pause();
    feed->WantsToRewind = true;
}

} // namespace Vesperloom
