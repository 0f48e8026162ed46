#pragma once

#include "Core/IRandomSource.h"
#include "Core/SubtractiveGenerator.h"

namespace Vesperloom {

/// The random source of one run: the same seed gives the same draws on every device.
class DeterministicRandomSource final : public IRandomSource {
public:
    explicit DeterministicRandomSource(int seed) : generator(seed) {}

    int Next(int minInclusive, int maxExclusive) override
    {
        return static_cast<int>(minInclusive + generator.NextBelow(std::int64_t{maxExclusive} - minInclusive));
    }

    float NextFloat() override { return static_cast<float>(generator.NextUnit()); }

private:
    SubtractiveGenerator generator;
};

} // namespace Vesperloom
