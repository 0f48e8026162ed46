#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vesperloom {

/// Knuth's subtractive generator. Every player gets the same daily queue from it, so its sequence must never change.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    std::int32_t NextRaw();

    /// At least 0 and below 1.
    double NextUnit();

    /// At least 0 and below `bound`; 0 when that is 0. Throws std::out_of_range for a negative bound.
    std::int64_t NextBelow(std::int64_t bound);

private:
    static constexpr std::size_t Length = 55;

    /// Indexed from 1.
    std::array<std::int32_t, Length + 1> table{};
    std::size_t first = 0;
    std::size_t second = 21;
};

} // namespace Vesperloom
