#pragma once

#include <chrono>
#include <string>

namespace Vesperloom {

// Stored dates are compared as text, so they are always Gregorian and in ASCII digits, whatever the player's locale.

std::chrono::year_month_day DateOf(std::chrono::local_seconds time);

/// "yyyy-MM-dd"
std::string FormatDateKey(std::chrono::local_seconds time);

/// "yyyy-MM-dd HH:mm"
std::string FormatDateAndTime(std::chrono::local_seconds time);

} // namespace Vesperloom
