#pragma once

#include "Engine/Host/IKeyStore.h"
#include "Solana/ISolanaSdk.h"

namespace Vesperloom {

/// Stands in for the wallet app on a desktop: an Ed25519 key that is made on this device at the first log-in and kept
/// in the key store. It holds no funds, and it survives log-out so that the player keeps their address.
class DeviceWalletSdk : public ISolanaSdk {
public:
    static constexpr const char* SeedKey = "vesperloom.wallet.seed";
    static constexpr const char* AuthorizationKey = "vesperloom.wallet.authorized";

    explicit DeviceWalletSdk(IKeyStore& keyStore) : keyStore(keyStore) {}

    std::unique_ptr<IWalletClient> CreateWalletClient(const WalletClientOptions& options) override;
    Task<bool> HasCachedSessionAsync() override;
    Task<> ClearCachedSessionAsync() override;

    /// Knows no names.
    Task<std::string> ReverseLookupSkrAsync(std::string address) override;

private:
    IKeyStore& keyStore;
};

} // namespace Vesperloom
