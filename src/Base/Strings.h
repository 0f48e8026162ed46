#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text is UTF-8 throughout, and nothing here depends on the player's locale.

namespace Vesperloom {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Every byte that is not part of a valid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string ToValidUtf8(std::string_view text);

/// White space as Unicode defines it.
bool IsWhiteSpace(char32_t character);

/// Empty, or only white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

/// A line break, a tab, a NUL, or any other character of that Unicode category.
bool HasControlCharacter(std::string_view text);

/// One character for one, so the length in characters stays.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// An integer with thousands separators: "1,234,567".
std::string FormatN0(std::int64_t value);

/// A random GUID as 32 lower-case hexadecimal digits.
std::string NewGuid();

} // namespace Vesperloom
