#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vesperloom {

/// The still compressed pictures of an Ogg file, and what else the container tells.
struct TheoraStream {
    using Packet = std::vector<std::uint8_t>;

    static TheoraStream Demultiplex(std::string_view oggFile);

    std::vector<Packet> Headers;
    std::vector<Packet> Frames;
    bool HasSound = false;

    /// Every page passed its checksum, none is missing, and the last one is there.
    bool IsWhole = false;
};

} // namespace Vesperloom
