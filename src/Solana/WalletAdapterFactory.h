#pragma once

#include "Solana/SolanaMobileWalletService.h"

namespace Vesperloom {

/// Makes the adapter through which the game reaches the player's wallet app.
struct WalletAdapterFactory {
    static std::unique_ptr<IWalletAdapterService> Create(ISolanaSdk& sdk, std::string appIdentityUri)
    {
        return std::make_unique<SolanaMobileWalletService>(sdk, std::move(appIdentityUri));
    }
};

} // namespace Vesperloom
