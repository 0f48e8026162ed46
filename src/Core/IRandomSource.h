#pragma once

namespace Vesperloom {

/// The draws of a run that must repeat for a seed.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    virtual int Next(int minInclusive, int maxExclusive) = 0;

    /// From 0 to 1, both included.
    virtual float NextFloat() = 0;
};

} // namespace Vesperloom
