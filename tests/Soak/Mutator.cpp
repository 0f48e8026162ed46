/*
 * Makes bad input out of good for the code that reads it, with the choices taken from the Dice of
 * the caller. MutateJson lists the spans of the values in a text, has AnotherValue build a
 * replacement for one, splices it in and starts over on the result. String values and the final
 * damage may go through MutateBytes, which in turn may insert an AwkwardText. Nothing is kept
 * between calls but the state of the dice, so the order of the draws is part of the result.
 */
#include "Soak/Mutator.h"

#include "Base/Json.h"

#include <algorithm>
#include <vector>

namespace Vesperloom {

namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view Numbers[] = {
    "0", "1", "-1", "2", "6", "7", "9", "11", "12", "100", "65536", "16777217", "1000000000",
    "2147483646", "2147483647", "-2147483647", "-2147483648"};

// These go in whatever the type of the value they replace. They keep to the JSON grammar, and the
// big integers sit on or just past a limit: 2147483648 is one more than a signed 32-bit integer
// holds.
constexpr std::string_view Misfits[] = {
    "null", "true", "[]", "{}", "[null]", "[{}]", "\"7\"", "7", "0.5", "-0", "1e10", "1e999", "2147483648",
    "9223372036854775807", "-9223372036854775808", "18446744073709551616", "\"\\ud800\""};

// The sv suffix keeps the zero byte: a view made from the plain literal would end before it and
// hold just "a".
constexpr std::string_view Texts[] = {
    "", " ", "\n", "a\0b"sv, "\t\r\x1b[2J", "{0}{}%s%n", "../../x", "\"\\", "\xff\xfe", "\xe2\x82", "\u00a0", "\u202eabc",
    "e\u0301\u0301\u0301", "Жар-птица", "月の庭", "🌙🌙🌙🌙🌙🌙🌙🌙🌙", "İß", "a\r\nx-injected: 1", ".skr", "a.sol", "ok",
    "default", "moonlight", "core", "blob_01", "blob_11", "blob_12", "merge_25", "wallet_session_required",
    "2025-03-14", "2025-03-15", "2025-02-30", "0000-01-01T00:00:00+14:59", "9999-12-31T23:59:59.9999999999-14:00"};
// clang-format on

/// Nesting that a recursive reader would not survive, and that still fits into an answer of the backend.
constexpr std::size_t GreatDepth = 100'000;

struct Span {
    std::size_t Start;
    std::size_t Length;
};

/// Every value at every depth, keys left out. It makes what it can of a text that is no longer JSON.
std::vector<Span> FindValues(std::string_view json)
{
    // A container is listed when it closes, after what it holds: {"a":[1]} yields 1, then [1],
    // then the whole text. One that is never closed is not listed. The open brackets are kept in a
    // vector instead of recursing, as an earlier edit may have nested the text GreatDepth deep.
    std::vector<Span> values;
    std::vector<std::size_t> open;
    for (std::size_t at = 0, end; at < json.size(); at = end) {
        end = at + 1;
        const char first = json[at];
        if (first == '{' || first == '[') {
            open.push_back(at);
        } else if ((first == '}' || first == ']') && !open.empty()) {
            values.push_back({open.back(), end - open.back()});
            open.pop_back();
        } else if (first == '"') {
            // An escape takes two characters, so an escaped quote does not end the string. In a
            // text that breaks off, end can pass its size; the span is then too long, and substr
            // and replace cut it to what is there.
            while (end < json.size() && json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            // A colon right behind the closing quote marks a key.
            if (++end >= json.size() || json[end] != ':')
                values.push_back({at, end - at});
        } else if (first == '-' || std::isalnum(static_cast<unsigned char>(first))) {
            // Without a delimiter the search gives npos, which min turns into the end of the text.
            end = std::min(json.find_first_of(",]} \n", at), json.size());
            values.push_back({at, end - at});
        }
    }
    return values;
}

std::string Repeat(std::string_view text, std::size_t times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

std::string AnotherValue(std::string_view value, Dice& dice)
{
    if (dice.OneIn(1000))
        return std::string(GreatDepth, '[') + std::string(GreatDepth, ']');
    if (dice.OneIn(12))
        return std::string(dice.Pick(Misfits));
    // A span has at least one character, so front() has something to read. That character alone
    // decides, so null is replaced by a number.
    switch (value.front()) {
    case '"':
        // The content keeps its escapes undecoded, so a backslash in it counts as a character of
        // its own. For a lone quote, size() - 2 wraps round to a huge count, and substr yields an
        // empty text.
        return ToJson(dice.OneIn(4) ? MutateBytes(std::string(value.substr(1, value.size() - 2)), dice)
                                    : AwkwardText(dice));
    case 't':
        return "false";
    case 'f':
        return "true";
    case '{':
        return "{}";
    case '[': {
        const std::string entries(value.substr(1, value.size() - 2));
        // The copies come on top of the original entries: [7] with 2 becomes [7,7,7]. The 120 is
        // kept for entries below 400 bytes, so it yields less than 50,000.
        const int copies = entries.size() < 400 ? dice.Pick({1, 2, 120}) : 1;
        return dice.OneIn(3) ? "[]" : "[" + Repeat(entries + ",", copies) + entries + "]";
    }
    default:
        return std::string(dice.Pick(Numbers));
    }
}

} // namespace

std::string AwkwardText(Dice& dice)
{
    const std::string_view text = dice.Pick(Texts);
    return Repeat(text, dice.OneIn(10) ? dice.Pick({2, 20, 500}) : 1);
}

std::string MutateBytes(std::string bytes, Dice& dice)
{
    // Makes one to three edits. An erase or a cut may leave nothing, and then there is no position
    // left to draw.
    for (int edits = 1 + dice.Below(3); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = dice.Below(bytes.size());
        const std::size_t length = 1 + dice.Below(16);
        switch (dice.Below(6)) {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Below(8)));
            break;
        case 1:
            bytes[at] = dice.Pick({'\0', '\x7f', '\x80', '\xff', '9', '"', '\\'});
            break;
        case 2:
            bytes.erase(at, length);
            break;
        case 3:
            // substr copies the piece before insert moves the bytes, and stops at the end if
            // length reaches past it.
            bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length));
            break;
        case 4:
            bytes.insert(at, AwkwardText(dice));
            break;
        default:
            bytes.resize(at);
        }
    }
    return bytes;
}

std::string MutateJson(std::string json, Dice& dice)
{
    for (int edits = dice.Pick({1, 1, 2, 4, 8}); edits > 0; --edits) {
        // Searched anew for each edit, as a replacement shifts the offsets behind it. A later edit
        // may thus land inside an earlier one.
        const std::vector<Span> values = FindValues(json);
        if (values.empty())
            break;
        const auto [start, length] = dice.Pick(values);
        json.replace(start, length, AnotherValue(json.substr(start, length), dice));
    }
    return dice.OneIn(6) ? MutateBytes(std::move(json), dice) : json;
}

} // namespace Vesperloom
