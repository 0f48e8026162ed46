/*
 * Reads an Ogg file whole, splits it into compressed packets and checks the headers once, so that
 * the size and rate are known before a player opens the clip.
 */
#include "Engine/Video/VideoClip.h"

#include "Base/Files.h"
#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Video/TheoraDecoder.h"

namespace Vesperloom {

AssetRef<VideoClip> VideoClip::Load(std::string_view path)
{
    AssetRef<VideoClip> clip;
    Engine::Resources().Open(path, ".ogv", [&](const auto& file) { clip = std::make_shared<VideoClip>(file); });
    return clip;
}

VideoClip::VideoClip(std::filesystem::path oggFile)
    : file(std::move(oggFile)), stream(TheoraStream::Demultiplex(ReadFile(file)))
{
    // Only needed for the headers; a player makes its own decoder.
    const TheoraDecoder headers(stream);
    width = headers.Width();
    height = headers.Height();
    framesPerSecond = headers.FramesPerSecond();
}

} // namespace Vesperloom
