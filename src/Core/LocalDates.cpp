/*
 * Splits a local time into its day and its time of day, and pads the numbers with zeros so that
 * text order follows date order.
 */
#include "Core/LocalDates.h"

#include <fmt/core.h>

namespace Vesperloom {

std::chrono::year_month_day DateOf(std::chrono::local_seconds time)
{
    // Rounding down, not towards zero, keeps times before 1970 on their own day.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

std::string FormatDateKey(std::chrono::local_seconds time)
{
    const auto date = DateOf(time);
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string FormatDateAndTime(std::chrono::local_seconds time)
{
    const std::chrono::hh_mm_ss ofDay(time - std::chrono::floor<std::chrono::days>(time));
    // Seconds are dropped, not rounded: 09:05:59 gives "09:05".
    return fmt::format("{} {:02}:{:02}", FormatDateKey(time), ofDay.hours().count(), ofDay.minutes().count());
}

} // namespace Vesperloom
