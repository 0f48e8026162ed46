#pragma once

#include "Solana/PublicKey.h"

// How the name services state a wallet's name. An empty text is no name, and no input makes these throw.

namespace Vesperloom {

inline constexpr std::string_view SkrSuffix = ".skr";
inline constexpr std::string_view SolSuffix = ".sol";

/// Where the name service keeps the wallet's main domain.
std::optional<ProgramAddress> FindMainDomainAccount(const PublicKey& owner);

/// The ".skr" name in the data of such an account.
std::string ReadMainDomain(std::span<const std::uint8_t> account);

/// The ".sol" name in an answer of the primary-domain look-up.
std::string ReadPrimaryDomain(std::string_view json);

/// The domain in lower case, provided that it has that suffix and is fit to be shown.
std::string NormalizeDomain(std::string_view domain, std::string_view suffix);

} // namespace Vesperloom
