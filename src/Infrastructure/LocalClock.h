/*
 * Asks the host device for its local time on each call and builds the date key from that reading;
 * the device must outlive the clock.
 */
#pragma once

#include "Core/IClock.h"
#include "Core/LocalDates.h"
#include "Engine/Host/IDevice.h"

namespace Vesperloom {

/// The device's own wall clock.
class LocalClock final : public IClock {
public:
    explicit LocalClock(const IDevice& device) : device(device) {}

    std::chrono::local_seconds Now() const override { return device.LocalNow(); }
    std::string LocalDateKey() const override { return FormatDateKey(Now()); }

private:
    const IDevice& device;
};

} // namespace Vesperloom
