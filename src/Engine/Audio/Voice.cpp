/*
 * Wraps OpenAL buffers and sources, each object owning one name from construction to destruction.
 * Sound enters through Fill and Enqueue, and DropPlayedBuffers frees buffers for refilling. The
 * calls work on the current context, so an AudioDevice must be open first.
 */
#include "Engine/Audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Vesperloom {

SoundBuffer::SoundBuffer()
{
    alGenBuffers(1, &alName);
}

SoundBuffer::~SoundBuffer()
{
    // OpenAL refuses to delete a buffer that a source still holds.
    alDeleteBuffers(1, &alName);
}

void SoundBuffer::Fill(std::span<const float> stereo, int sampleRate)
{
    alBufferData(alName, AL_FORMAT_STEREO_FLOAT32, stereo.data(), static_cast<ALsizei>(stereo.size_bytes()),
                 sampleRate);
}

Voice::Voice()
{
    alGenSources(1, &alName);
    alSourcei(alName, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice()
{
    alDeleteSources(1, &alName);
}

void Voice::SetGain(float gain)
{
    alSourcef(alName, AL_GAIN, gain);
}

void Voice::SetPitch(float pitch)
{
    alSourcef(alName, AL_PITCH, pitch);
}

void Voice::Enqueue(const SoundBuffer& buffer)
{
    alSourceQueueBuffers(alName, 1, &buffer.alName);
}

void Voice::DropPlayedBuffers()
{
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint dropped = 0;
        alSourceUnqueueBuffers(alName, 1, &dropped);
    }
}

int Voice::QueuedBuffers() const
{
    return Query(AL_BUFFERS_QUEUED);
}

bool Voice::IsPlaying() const
{
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Play()
{
    alSourcePlay(alName);
}

void Voice::Pause()
{
    alSourcePause(alName);
}

void Voice::Stop()
{
    // The queue can be detached only from a source that is neither playing nor paused, so the
    // rewind comes first.
    alSourceRewind(alName);
    alSourcei(alName, AL_BUFFER, AL_NONE);
}

int Voice::Query(int property) const
{
    ALint value = 0;
    alGetSourcei(alName, property, &value);
    return value;
}

} // namespace Vesperloom
