#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Vesperloom {

/// What the game asks of the device it runs on, beyond the screen and the pointer.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::chrono::sys_seconds UtcNow() const = 0;
    virtual std::chrono::local_seconds LocalNow() const = 0;

    /// Milliseconds since the system started, wrapping around.
    virtual std::int32_t TickCount() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;

    /// The plain vibration, with no say in its strength.
    virtual void Vibrate() = 0;

    virtual std::string ClipboardText() const = 0;

    /// Turns the system's text input (the on-screen keyboard, or an input method) on or off.
    virtual void SetTextInputActive(bool active) = 0;
};

} // namespace Vesperloom
