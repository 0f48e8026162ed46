#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vesperloom {

/// A Solana address. Its text is base58.
struct PublicKey {
    std::array<std::uint8_t, 32> Bytes{};

    /// Empty unless the text is base58 for exactly 32 bytes.
    static std::optional<PublicKey> Parse(std::string_view text);

    std::string ToString() const;
};

/// An address that belongs to a program, and for which no private key exists.
struct ProgramAddress {
    PublicKey Address;
    std::uint8_t Bump = 0;
};

std::optional<ProgramAddress> FindProgramAddress(std::initializer_list<std::span<const std::uint8_t>> seeds,
                                                 const PublicKey& program);

inline std::span<const std::uint8_t> BytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace Vesperloom
