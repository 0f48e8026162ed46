#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vesperloom {

/// The standard alphabet, with padding.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

/// Skips white space. Empty when the text is not Base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

} // namespace Vesperloom
