/*
 * Reads a timestamp from left to right and turns it into UTC. The readers share one Scanner, which
 * remembers a failed demand instead of stopping, so ParseTimestamp runs through date, time and
 * offset and judges the text once, in Finish.
 */
#include "Meta/Timestamp.h"

#include <ctime>

namespace Vesperloom {

namespace {

using namespace std::chrono;

/// Takes a text apart from the front, and remembers whether all that was demanded of it was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) { SkipSpace(); }

    bool Skip(std::string_view anyOf)
    {
        const bool found = !rest.empty() && anyOf.find(rest.front()) != std::string_view::npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void SkipSpace()
    {
        while (Skip(" \t\r\n")) {
        }
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
    void Demand(bool satisfied) { sound = sound && satisfied; }

    // Takes exactly that many digits. From "7:" with two wanted it reads 7, has one digit still to
    // go and fails the demand.
    int Number(int digits, int largest)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits) {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        Demand(digits == 0 && value <= largest);
        return value;
    }

    bool Finish()
    {
        SkipSpace();
        return sound && rest.empty();
    }

private:
    std::string_view rest;
    bool sound = true;
};

year_month_day ReadDate(Scanner& text)
{
    const year years(text.Number(4, 9999));
    text.Demand(text.Skip("-"));
    const month months(text.Number(2, 12));
    text.Demand(text.Skip("-"));
    const year_month_day date = years / months / text.Number(2, 31);
    // Catches what the ranges let through, such as 30 February or month 0.
    text.Demand(date.ok());
    return date;
}

milliseconds ReadTimeOfDay(Scanner& text)
{
    milliseconds time = hours(text.Number(2, 23));
    text.Demand(text.Skip(":"));
    time += minutes(text.Number(2, 59));
    if (text.Skip(":"))
        time += seconds(text.Number(2, 59));
    if (text.Skip(".,")) {
        text.Demand(text.AtDigit());
        // ".25" gives 2 * 100 + 5 * 10 = 250 ms. From the fourth digit on the weight is 0, so
        // finer digits are read but add nothing.
        for (int weight = 100; text.AtDigit(); weight /= 10)
            time += milliseconds(weight * text.Number(1, 9));
    }
    return time;
}

std::optional<minutes> ReadOffset(Scanner& text)
{
    text.SkipSpace();
    if (text.Skip("Zz"))
        return minutes(0);
    const bool west = text.Skip("-");
    if (!west && !text.Skip("+"))
        return std::nullopt;
    minutes offset = hours(text.Number(2, 14));
    // Minutes may follow with or without a colon, or be left out: "+01:30", "+0130" and "+01" all
    // pass.
    if (text.Skip(":") || text.AtDigit())
        offset += minutes(text.Number(2, 59));
    return west ? -offset : offset;
}

seconds DeviceOffsetAt(Timestamp wallTime)
{
    // The fields of the wall time are read once as UTC and once as local time. One hour east of
    // UTC, mktime places 12:00 at 11:00 UTC, which leaves 3600 seconds. The -1 lets it work out
    // daylight saving for that date.
    const std::time_t asIfUtc = floor<seconds>(wallTime).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&asIfUtc, &fields);
    fields.tm_isdst = -1;
    return seconds(asIfUtc - std::mktime(&fields));
}

} // namespace

std::optional<Timestamp> ParseTimestamp(std::string_view text)
{
    Scanner scanner(text);
    const year_month_day date = ReadDate(scanner);
    // A date alone means midnight. A separator after it makes the time compulsory.
    const milliseconds time = scanner.Skip("Tt ") ? ReadTimeOfDay(scanner) : milliseconds(0);
    const auto offset = ReadOffset(scanner);
    if (!scanner.Finish())
        return std::nullopt;
    const Timestamp wallTime = sys_days(date) + time;
    return wallTime - (offset ? *offset : DeviceOffsetAt(wallTime));
}

} // namespace Vesperloom
