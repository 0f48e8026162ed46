/*
 * Keeps one voice supplied with decoded sound and makes it follow the wishes set from outside.
 * Each Service call rewinds if asked, takes back played buffers, refills the queue and only then
 * pauses or starts the voice.
 */
#include "Engine/Audio/StreamFeed.h"

namespace Vesperloom {

void StreamFeed::Service(bool suspended)
{
    if (!playback)
        playback = std::make_unique<Playback>();
    Voice& voice = playback->Speaker;

    if (WantsToRewind.exchange(false)) {
        voice.Stop();
        reader.Rewind();
    }

    // Asked first: a voice that ran dry after this would start again with buffers that it has already played.
    const bool wasPlaying = voice.IsPlaying();
    voice.DropPlayedBuffers();
    // Buffers queued on a source that has run to its end count as played at once. Stop puts it
    // back in its initial state.
    if (voice.QueuedBuffers() == 0)
        voice.Stop();
    while (voice.QueuedBuffers() < BufferCount && EnqueueNextBuffer()) {
    }

    voice.SetGain(Gain);
    if (!WantsToPlay || suspended)
        voice.Pause();
    else if (!wasPlaying && voice.QueuedBuffers() > 0)
        voice.Play();
}

bool StreamFeed::EnqueueNextBuffer()
{
    const std::span<float> decoded = playback->Decoded;
    std::size_t count = reader.Read(decoded);
    // A loop closes inside the buffer: if 3000 of 8192 frames were left, the first 5192 follow
    // them without a gap.
    if (looping && count < decoded.size()) {
        reader.Rewind();
        count += reader.Read(decoded.subspan(count));
    }
    if (count == 0)
        return false;

    SoundBuffer& buffer = playback->Buffers[playback->NextBuffer];
    // Buffers are played in ring order and at most eight are queued, so the next one is free.
    playback->NextBuffer = (playback->NextBuffer + 1) % BufferCount;
    buffer.Fill(decoded.first(count), reader.SampleRate());
    playback->Speaker.Enqueue(buffer);
    return true;
}

} // namespace Vesperloom
