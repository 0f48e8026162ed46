/*
 * Reads wallet names out of two sources, the binary main-domain account and the JSON of the
 * primary-domain look-up. Both paths end in NormalizeDomain, which decides whether a name may be
 * shown. Data that is short, of another type, stale or malformed gives an empty text.
 */
#include "Solana/WalletNames.h"

#include "Base/Json.h"
#include "Base/Strings.h"

#include <sodium.h>

#include <algorithm>

namespace Vesperloom {

namespace {

constexpr std::string_view MainDomainSeed = "main_domain";
constexpr std::string_view TldHouseProgramId = "TLDHkysf5pCnKsVA4gXpNvmy7psXLPEu4LAdDJthT9S";

// The account: a discriminator, a key, then the top-level domain and the name, each behind its length.
constexpr std::size_t DiscriminatorSize = 8;
// 8 + 32 = 40, the first byte of the top-level domain's length.
constexpr std::size_t TextsOffset = DiscriminatorSize + 32;
constexpr std::size_t LengthSize = 4;
constexpr std::size_t LongestText = 128;

constexpr std::size_t LongestDomain = 96;

struct SnsPrimaryDomainResult {
    std::string reverse;
    // An answer that lacks the key counts as fresh.
    bool stale = false;

    void Fields(JsonArchive& field)
    {
        field("reverse", reverse);
        field("stale", stale);
    }
};

struct SnsPrimaryDomainPayload {
    std::string s;
    SnsPrimaryDomainResult result;

    void Fields(JsonArchive& field)
    {
        field("s", s);
        field("result", result);
    }
};

bool HasMainDomainDiscriminator(std::span<const std::uint8_t> account)
{
    // The account's type is marked by the first 8 bytes of this text's SHA-256. The caller must
    // have checked that the account has that many bytes.
    const auto type = BytesOf("account:MainDomain");
    std::uint8_t digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, type.data(), type.size());
    return std::ranges::equal(account.first(DiscriminatorSize), std::span(digest, DiscriminatorSize));
}

/// Takes one text off the front of the bytes, without its padding.
std::string TakeBorshString(std::span<const std::uint8_t>& bytes)
{
    if (bytes.size() < LengthSize)
        return "";
    // The length is little-endian: 3, 0, 0, 0 is 3, while 3, 1, 0, 0 is 3 + 256 = 259 and is
    // refused as too long.
    std::size_t length = 0;
    for (std::size_t index = 0; index < LengthSize; ++index)
        length |= std::size_t(bytes[index]) << (8 * index);
    bytes = bytes.subspan(LengthSize);
    // After a refusal the span stands behind the length but before the text, so a further read
    // would start in the wrong place. ReadMainDomain drops both texts in that case.
    if (length > LongestText || length > bytes.size())
        return "";

    std::string text(bytes.begin(), bytes.begin() + length);
    bytes = bytes.subspan(length);
    // For a text of nothing but zero bytes the search gives npos, and npos + 1 wraps to 0, so all
    // of it is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    text.erase(0, text.find_first_not_of('\0'));
    return Trim(ToValidUtf8(text));
}

} // namespace

std::optional<ProgramAddress> FindMainDomainAccount(const PublicKey& owner)
{
    return FindProgramAddress({BytesOf(MainDomainSeed), owner.Bytes}, PublicKey::Parse(TldHouseProgramId).value());
}

std::string ReadMainDomain(std::span<const std::uint8_t> account)
{
    // The size test comes first because the discriminator test reads 8 bytes unchecked.
    if (account.size() < TextsOffset || !HasMainDomainDiscriminator(account))
        return "";
    auto texts = account.subspan(TextsOffset);
    const std::string topLevel = TakeBorshString(texts);
    const std::string name = TakeBorshString(texts);
    if (topLevel.empty() || name.empty())
        return "";
    // "alice" with "skr" or ".skr" gives "alice.skr". Another top-level domain fails the suffix
    // test and gives an empty text.
    return NormalizeDomain(name + (topLevel.starts_with('.') ? "" : ".") + topLevel, SkrSuffix);
}

std::string ReadPrimaryDomain(std::string_view json)
{
    try {
        const auto answer = FromJson<SnsPrimaryDomainPayload>(json);
        if (ToLower(answer.s) != "ok" || answer.result.stale)
            return "";
        // The service's name comes without its suffix: "Bob" becomes "bob.sol". An empty one
        // becomes the bare suffix, which is refused.
        return NormalizeDomain(Trim(answer.result.reverse).append(SolSuffix), SolSuffix);
    } catch (const JsonError&) {
        return "";
    }
}

std::string NormalizeDomain(std::string_view domain, std::string_view suffix)
{
    std::string name = ToLower(Trim(domain));
    // Drops the dots at the end, so "Alice.SKR." becomes "alice.skr".
    name.erase(name.find_last_not_of('.') + 1);
    // Decoded so that the limit of 96 counts characters rather than bytes.
    const std::u32string characters = DecodeUtf8(name);
    const bool fit = name.ends_with(suffix) && name != suffix && characters.size() <= LongestDomain &&
                     !HasControlCharacter(name) && std::ranges::none_of(characters, IsWhiteSpace);
    return fit ? name : "";
}

} // namespace Vesperloom
