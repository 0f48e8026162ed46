/*
 * Turns Solana addresses into base58 text and back, and derives addresses that belong to a
 * program. Both text directions run through one base conversion, so a parsed address prints as the
 * text it came from. The derivation hashes its seeds with a falling bump byte until the digest is
 * no curve point.
 */
#include "Solana/PublicKey.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

namespace Vesperloom {

namespace {

constexpr std::string_view Alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

/// Restates a number, most significant digit first, in another base. Each leading zero stays one leading zero.
std::vector<std::uint8_t> ChangeBase(std::span<const std::uint8_t> digits, unsigned from, unsigned to)
{
    // Holds the number least significant digit first until the final reversal. Each input digit
    // multiplies what is there by the old base and adds itself: from 256 to 58, the bytes 1, 0
    // give {1}, then 256 = 4 * 58 + 24 gives {24, 4}, which reads "5R".
    std::vector<std::uint8_t> result;
    for (unsigned carry : digits) {
        for (auto& digit : result) {
            carry += digit * from;
            digit = static_cast<std::uint8_t>(carry % to);
            carry /= to;
        }
        for (; carry != 0; carry /= to)
            result.push_back(static_cast<std::uint8_t>(carry % to));
    }
    // A leading zero pushes no digit above, so the zeros are counted and put back here.
    const auto zeros = std::ranges::find_if(digits, [](auto digit) { return digit != 0; }) - digits.begin();
    result.insert(result.end(), zeros, 0);
    std::ranges::reverse(result);
    return result;
}

/// The library's own validity test also demands the prime-order subgroup, which Solana does not. Its addition asks only
/// that the points decode.
bool IsOnCurve(const PublicKey& key)
{
    std::uint8_t sum[crypto_core_ed25519_BYTES];
    return crypto_core_ed25519_add(sum, key.Bytes.data(), key.Bytes.data()) == 0;
}

} // namespace

std::optional<PublicKey> PublicKey::Parse(std::string_view text)
{
    // 32 bytes need at most 44 base58 digits. The cap also bounds the conversion, whose work grows
    // with the square of the length.
    constexpr std::size_t LongestText = 44;
    if (text.size() > LongestText || text.find_first_not_of(Alphabet) != std::string_view::npos)
        return std::nullopt;
    std::vector<std::uint8_t> digits;
    for (const char character : text)
        digits.push_back(static_cast<std::uint8_t>(Alphabet.find(character)));

    const auto bytes = ChangeBase(digits, Alphabet.size(), 256);
    PublicKey key;
    // 44 digits can still state a 33-byte number, and a short or empty text gives too few bytes.
    if (bytes.size() != key.Bytes.size())
        return std::nullopt;
    std::ranges::copy(bytes, key.Bytes.begin());
    return key;
}

std::string PublicKey::ToString() const
{
    std::string text;
    for (const auto digit : ChangeBase(Bytes, 256, Alphabet.size()))
        text += Alphabet[digit];
    return text;
}

std::optional<ProgramAddress> FindProgramAddress(std::initializer_list<std::span<const std::uint8_t>> seeds,
                                                 const PublicKey& program)
{
    // The highest bump that works wins, so the same seeds and program lead to the same address
    // each time. Zero is not tried.
    for (std::uint8_t bump = 255; bump > 0; --bump) {
        crypto_hash_sha256_state hash;
        const auto add = [&](std::span<const std::uint8_t> bytes) {
            crypto_hash_sha256_update(&hash, bytes.data(), bytes.size());
        };
        crypto_hash_sha256_init(&hash);
        std::ranges::for_each(seeds, add);
        add({&bump, 1});
        add(program.Bytes);
        add(BytesOf("ProgramDerivedAddress"));

        PublicKey candidate;
        crypto_hash_sha256_final(&hash, candidate.Bytes.data());
        // A digest that decodes as a curve point could have a private key, so the next bump is
        // tried.
        if (!IsOnCurve(candidate))
            return ProgramAddress{candidate, bump};
    }
    return std::nullopt;
}

} // namespace Vesperloom
