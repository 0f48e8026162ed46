#pragma once

#include "Core/IHapticsService.h"

namespace Vesperloom {

class IDevice;
class IJavaBridge;

/// Pulses Android's vibrator. Where that cannot be reached, it uses the device's plain vibration.
class AndroidHapticsService final : public IHapticsService {
public:
    AndroidHapticsService(IJavaBridge& javaBridge, IDevice& fallbackDevice) : java(javaBridge), device(fallbackDevice)
    {}

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Pulse(HapticStrength strength) override;

private:
    IJavaBridge& java;
    IDevice& device;
    bool enabled = true;
};

} // namespace Vesperloom
