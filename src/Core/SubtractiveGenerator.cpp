/*
 * Produces a repeatable sequence of pseudo-random numbers from a seed. The constructor fills and
 * stirs a table of 55 numbers, NextRaw subtracts one slot from another and stores the result back,
 * and NextUnit and NextBelow scale that draw. One call to any of the three advances the shared
 * state by one step, so the order of calls decides what each caller gets.
 */
#include "Core/SubtractiveGenerator.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Vesperloom {

namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedBase = 161803398;
constexpr int WarmUpRounds = 4;

/// Large seeds overflow here, and the sequence depends on that wrapping around.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Brings a negative difference back up by adding Modulus: -5 becomes 2147483642.
std::int32_t Reduce(std::int32_t value)
{
    return value < 0 ? value + Modulus : value;
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed)
{
    // The smallest 32-bit integer has no positive counterpart, so std::abs would overflow on it. A
    // seed and its negative give the same sequence.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
    std::int32_t previous = SeedBase - magnitude;
    std::int32_t current = 1;
    table[Length] = previous;
    for (std::size_t step = 1; step < Length; ++step) {
        // 21 and 55 share no factor, so steps 1 to 54 visit slots 1 to 54 once each, in the order
        // 21, 42, 8 and so on. Slot 55 was filled above.
        const std::size_t slot = 21 * step % Length;
        table[slot] = current;
        current = Reduce(WrappingDifference(previous, current));
        previous = table[slot];
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (std::size_t slot = 1; slot <= Length; ++slot)
            table[slot] = Reduce(WrappingDifference(table[slot], table[1 + (slot + 30) % Length]));
    }
}

std::int32_t SubtractiveGenerator::NextRaw()
{
    first = first % Length + 1;
    second = second % Length + 1;
    const std::int32_t difference = WrappingDifference(table[first], table[second]);
    // Lowering Modulus by one keeps NextUnit below 1.
    table[first] = difference == Modulus ? Modulus - 1 : Reduce(difference);
    return table[first];
}

double SubtractiveGenerator::NextUnit()
{
    return NextRaw() * (1.0 / Modulus);
}

std::int64_t SubtractiveGenerator::NextBelow(std::int64_t bound)
{
    if (bound < 0)
        throw std::out_of_range("a random draw was asked for a negative range");
    return static_cast<std::int64_t>(NextUnit() * static_cast<double>(bound));
}

} // namespace Vesperloom
