#include "Engine/Audio/StreamSource.h"

#include "Base/Log.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/StreamFeed.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"

#include <fmt/core.h>

namespace Vesperloom {

std::unique_ptr<StreamSource> StreamSource::Load(std::string_view path, Repeat repeat)
{
    try {
        if (const auto file = Engine::Resources().FindFile(path, ".ogg"))
            return std::make_unique<StreamSource>(*file, repeat);
    } catch (const std::runtime_error& failure) {
        Log::Warning(fmt::format("Resource {}.ogg could not be read: {}", path, failure.what()));
    }
    return nullptr;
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
