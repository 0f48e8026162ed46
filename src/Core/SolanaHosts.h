#pragma once

#include <string>

namespace Vesperloom {

/// The addresses that the build is given. A look-up whose address is blank answers no name and sends nothing.
struct SolanaHosts {
    /// The origin that the wallet app shows for the game: https, ending in "/".
    std::string AppIdentityUri;

    std::string MainnetRpcUrl;

    /// Ends in "/primary-domain/".
    std::string SnsPrimaryDomainUrl;
};

} // namespace Vesperloom
