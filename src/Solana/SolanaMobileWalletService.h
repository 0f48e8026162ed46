#pragma once

#include "Core/WalletAdapterContracts.h"
#include "Solana/ISolanaSdk.h"

namespace Vesperloom {

/// Signs in to the wallet app under the game's identity, and has it sign messages. A failed sign-in is told by an error
/// code; the other operations fail with exceptions.
class SolanaMobileWalletService final : public IWalletAdapterService, public TaskOwner {
public:
    static constexpr const char* AppIconUri = "/assets/vesperloom-icon.png";

    SolanaMobileWalletService(ISolanaSdk& sdk, std::string appIdentityUri);

    bool IsAvailable() const override { return true; }
    Task<bool> HasCachedSessionAsync(CancellationToken cancellation = {}) override;
    Task<WalletAccountResult> ConnectAsync(CancellationToken cancellation = {}) override;
    Task<std::vector<std::uint8_t>> SignMessageAsync(std::vector<std::uint8_t> message,
                                                     CancellationToken cancellation = {}) override;
    Task<> DisconnectAsync(bool revokeWalletAuthorization, CancellationToken cancellation = {}) override;

private:
    IWalletClient& EnsureAdapter();

    ISolanaSdk& sdk;
    const std::string appIdentityUri;
    std::unique_ptr<IWalletClient> adapter;
};

} // namespace Vesperloom
