#pragma once

#include <cstdint>

namespace Vesperloom {

/// Randomness for looks alone, such as tilts and blinks. Nothing that must repeat for a run's seed draws from it.
class CosmeticRandom {
public:
    explicit CosmeticRandom(std::uint32_t seed) : state(seed) {}

    float Range(float min, float max)
    {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return min + (max - min) * static_cast<float>(state >> 40) / (1 << 24);
    }

private:
    std::uint64_t state;
};

} // namespace Vesperloom
