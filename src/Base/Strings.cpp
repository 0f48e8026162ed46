/*
 * Turns UTF-8 into code points and back, and builds trimming, blank tests, case mapping and
 * control checks on that pair; it also formats integers and makes GUIDs. Decoding goes through
 * TakeCharacter, which swaps malformed bytes for the replacement character, so text that has been
 * decoded and encoded again can differ from its input and be longer. No state is shared between
 * calls.
 */
#include "Base/Strings.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <random>

namespace Vesperloom {

namespace {

/// Removes the first character from `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text)
{
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // A malformed sequence gives a negative length. Dropping one byte then keeps the callers'
    // loops moving and retries at the next byte: 'A', 0xFF, 'B' decodes to 'A', U+FFFD, 'B'.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    auto characters = DecodeUtf8(text);
    for (auto& character : characters)
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    return EncodeUtf8(characters);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    // Each character takes at least one byte, so the byte count is an upper bound and the string
    // never regrows.
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        // Four bytes hold the longest UTF-8 sequence. A value above U+10FFFF encodes to length 0
        // and so adds nothing.
        utf8proc_uint8_t encoded[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), encoded);
        bytes.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    }
    return bytes;
}

std::string ToValidUtf8(std::string_view text)
{
    // Pure ASCII is already valid and is copied without the round trip through code points.
    const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return ascii ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
}

bool IsWhiteSpace(char32_t character)
{
    // Tab to carriage return and U+0085 are control characters in Unicode's categories, so the
    // separator test below would miss them.
    if ((character >= U'\t' && character <= U'\r') || character == U'\x85')
        return true;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsBlank(std::string_view text)
{
    while (!text.empty()) {
        if (!IsWhiteSpace(TakeCharacter(text)))
            return false;
    }
    return true;
}

std::string Trim(std::string_view text)
{
    // Works on code points so that a multi-byte space such as U+00A0 goes whole. The view below
    // points into this string, which must outlive it.
    const auto decoded = DecodeUtf8(text);
    std::u32string_view characters = decoded;
    while (!characters.empty() && IsWhiteSpace(characters.front()))
        characters.remove_prefix(1);
    while (!characters.empty() && IsWhiteSpace(characters.back()))
        characters.remove_suffix(1);
    return EncodeUtf8(characters);
}

bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t character) {
        return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_CC;
    });
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, utf8proc_tolower);
}

std::string FormatN0(std::int64_t value)
{
    std::string text = std::to_string(value);
    // Keeps a comma from landing right after the minus sign: "-123" has size 4, which is not above
    // 1 + 3, so it stays. For -1234567 commas go in at 5 and then 2, giving "-1,234,567".
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t group = text.size(); group > firstDigit + 3; group -= 3)
        text.insert(group - 3, 1, ',');
    return text;
}

std::string NewGuid()
{
    std::random_device random;
    // Fixes the 13th digit at 4, the GUID version for random values. The next line sets the top
    // two bits to 10, so the 17th digit is 8, 9, a or b.
    const std::uint32_t withVersion = (random() & 0xFFFF0FFFu) | 0x00004000u;
    const std::uint32_t withVariant = (random() & 0x3FFFFFFFu) | 0x80000000u;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), withVersion, withVariant, random());
}

} // namespace Vesperloom
