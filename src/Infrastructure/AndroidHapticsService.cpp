/*
 * Maps a strength to a pulse length and amplitude and plays it through Android's vibrator service,
 * reached over the Java bridge. A standard exception on the way leads to the device's plain
 * vibration, which ignores the strength.
 */
#include "Infrastructure/AndroidHapticsService.h"

#include "Engine/Host/IDevice.h"
#include "Infrastructure/JavaBridge.h"

namespace Vesperloom {

namespace {

constexpr int FirstApiLevelWithAmplitude = 26;

struct PulseShape {
    std::int64_t Milliseconds;
    std::int32_t Amplitude;
};

constexpr PulseShape ShapeOf(HapticStrength strength)
{
    switch (strength) {
    case HapticStrength::Light:
        return {18, 55};
    case HapticStrength::Medium:
        return {32, 120};
    // Also takes in values that have no case of their own.
    default:
        return {55, 210};
    }
}

void Vibrate(IJavaBridge& java, PulseShape pulse)
{
    const auto vibrator = java.CurrentActivity().Call<JavaObject>("getSystemService", "vibrator");
    // VibrationEffect does not exist before API level 26, so it is looked up only after this
    // check. Older systems get the length without the amplitude.
    if (java.FindClass("android.os.Build$VERSION").Field<int>("SDK_INT") < FirstApiLevelWithAmplitude) {
        vibrator.Call("vibrate", pulse.Milliseconds);
        return;
    }
    const auto effects = java.FindClass("android.os.VibrationEffect");
    vibrator.Call("vibrate", effects.Call<JavaObject>("createOneShot", pulse.Milliseconds, pulse.Amplitude));
}

} // namespace

void AndroidHapticsService::Pulse(HapticStrength strength)
{
    if (!enabled)
        return;
    try {
        Vibrate(java, ShapeOf(strength));
    } catch (const std::exception&) {
        device.Vibrate();
    }
}

} // namespace Vesperloom
