/*
 * Opens an OpenAL device and its context, either on the system's default output or as a loopback
 * that mixes into memory. Both ways build a Handles first and pass it on only if it got a context,
 * so a device without one is closed again and the caller gets null. The constructor makes the
 * context current, which the calls in Voice.cpp rely on, and the destructor undoes that before the
 * handles go.
 */
#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <cstdlib>
#include <dlfcn.h>

namespace Vesperloom {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// OpenAL loads ALSA by itself where there is one, so the game does not link it. It stays loaded, with this handler.
void SilenceAlsa()
{
    using SetHandler = int(decltype(&IgnoreAlsaError));
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    // Either lookup may find nothing, and then ALSA is left as it is.
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<SetHandler*>(setHandler)(&IgnoreAlsaError);
}

} // namespace

struct AudioDevice::Handles {
    Handles(ALCdevice* opened, const ALCint* attributes)
        : Device(opened), Context(opened ? alcCreateContext(opened, attributes) : nullptr)
    {}

    // The context goes first, because OpenAL does not close a device that still has one.
    ~Handles()
    {
        if (Context)
            alcDestroyContext(Context);
        if (Device)
            alcCloseDevice(Device);
    }

    ALCdevice* const Device;
    ALCcontext* const Context;
};

void AudioDevice::SilenceDiagnostics()
{
    // Whoever has set a level of their own keeps it.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    SilenceAlsa();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault()
{
    auto opened = std::make_unique<Handles>(alcOpenDevice(nullptr), nullptr);
    return std::unique_ptr<AudioDevice>(opened->Context ? new AudioDevice(std::move(opened)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    // clang-format off
    constexpr ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, LoopbackSampleRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0,
    };
    // clang-format on
    auto opened = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<AudioDevice>(opened->Context ? new AudioDevice(std::move(opened)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened))
{
    alcMakeContextCurrent(handles->Context);
}

AudioDevice::~AudioDevice()
{
    // A context should not be current when it is destroyed. The handles are members, so they go
    // only after this body has run.
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::Render(std::span<float> stereo)
{
    // OpenAL counts in frames of two values each, so a span of 8820 values asks for 4410 frames.
    alcRenderSamplesSOFT(handles->Device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

} // namespace Vesperloom
