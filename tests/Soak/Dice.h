/*
 * Turns one seeded source into the choices that the soak tests need. The same seed repeats them
 * only if the calls come in the same order, since each call draws from the shared source.
 */
#pragma once

#include "Core/DeterministicRandomSource.h"

#include <initializer_list>
#include <iterator>
#include <limits>

namespace Vesperloom {

/// Seeded choices.
class Dice {
public:
    explicit Dice(int seed) : random(seed) {}

    int Below(std::size_t limit) { return random.Next(0, static_cast<int>(limit)); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    float Between(float min, float max) { return min + (max - min) * random.NextFloat(); }
    int Seed() { return Below(std::numeric_limits<int>::max()); }

    template <class List>
    const auto& Pick(const List& list)
    {
        // The list must not be empty, as there would be no index to draw.
        return list[Below(std::size(list))];
    }

    template <class T>
    T Pick(std::initializer_list<T> list)
    {
        return list.begin()[Below(list.size())];
    }

private:
    DeterministicRandomSource random;
};

} // namespace Vesperloom
