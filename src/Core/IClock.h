#pragma once

#include <chrono>
#include <string>

namespace Vesperloom {

/// The player's wall clock, by which days begin and end.
class IClock {
public:
    virtual ~IClock() = default;

    virtual std::chrono::local_seconds Now() const = 0;

    /// Today as "yyyy-MM-dd".
    virtual std::string LocalDateKey() const = 0;
};

} // namespace Vesperloom
