#pragma once

namespace Vesperloom {

enum class HapticStrength { Light, Medium, Heavy };

/// The device's vibration, behind the player's switch.
class IHapticsService {
public:
    virtual ~IHapticsService() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Pulse(HapticStrength strength) = 0;
};

} // namespace Vesperloom
