#pragma once

#include <string>
#include <vector>

namespace Vesperloom {

/// A short single-channel sound, held in memory.
struct AudioClip {
    std::string Name;
    int SampleRate = 0;
    std::vector<float> Samples;
};

} // namespace Vesperloom
