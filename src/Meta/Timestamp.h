#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Vesperloom {

using Timestamp = std::chrono::sys_time<std::chrono::milliseconds>;

/// Reads an ISO 8601 date and time, such as "2025-03-14T12:00:00.250+01:00". One without an offset is in the device's
/// zone.
std::optional<Timestamp> ParseTimestamp(std::string_view text);

} // namespace Vesperloom
