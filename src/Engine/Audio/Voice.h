#pragma once

#include <span>

namespace Vesperloom {

/// A block of sound that has been handed to OpenAL. Needs an open output, and must outlive the voices that hold it.
class SoundBuffer {
public:
    SoundBuffer();
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    void Fill(std::span<const float> stereo, int sampleRate);

private:
    friend class Voice;

    unsigned alName = 0;
};

/// One OpenAL source, which plays a queue of buffers straight to the speakers. Needs an open output.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain);
    void SetPitch(float pitch);

    void Enqueue(const SoundBuffer& buffer);
    void DropPlayedBuffers();
    int QueuedBuffers() const;

    bool IsPlaying() const;
    void Play();
    void Pause();

    /// Also empties the queue.
    void Stop();

private:
    int Query(int property) const;

    unsigned alName = 0;
};

} // namespace Vesperloom
