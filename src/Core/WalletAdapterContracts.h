#pragma once

#include "Base/Strings.h"
#include "Base/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesperloom {

inline constexpr std::size_t WalletSignatureLength = 64;

/// A wallet app tells only by the words of its failure that the player said no.
inline bool IsDeclinedByPlayer(const std::exception& failure)
{
    const std::string message = ToLower(failure.what());
    return message.find("declin") != std::string::npos || message.find("cancel") != std::string::npos;
}

/// The outcome of asking the wallet app for its account: a base58 address, or an error code.
struct WalletAccountResult {
    bool Succeeded = false;
    std::string Address;
    std::string Error;
};

/// The player's wallet app.
class IWalletAdapterService {
public:
    virtual ~IWalletAdapterService() = default;

    virtual bool IsAvailable() const = 0;
    virtual Task<bool> HasCachedSessionAsync(CancellationToken cancellation = {}) = 0;
    virtual Task<WalletAccountResult> ConnectAsync(CancellationToken cancellation = {}) = 0;
    virtual Task<std::vector<std::uint8_t>> SignMessageAsync(std::vector<std::uint8_t> message,
                                                             CancellationToken cancellation = {}) = 0;
    virtual Task<> DisconnectAsync(bool revokeWalletAuthorization, CancellationToken cancellation = {}) = 0;
};

/// For a platform without a wallet app.
class UnavailableWalletAdapterService final : public IWalletAdapterService {
public:
    bool IsAvailable() const override { return false; }
    Task<bool> HasCachedSessionAsync(CancellationToken = {}) override { return CompletedTask(false); }
    Task<> DisconnectAsync(bool, CancellationToken = {}) override { return CompletedTask(); }

    Task<WalletAccountResult> ConnectAsync(CancellationToken = {}) override
    {
        return CompletedTask(WalletAccountResult{.Error = "wallet_android_only"});
    }

    Task<std::vector<std::uint8_t>> SignMessageAsync(std::vector<std::uint8_t>, CancellationToken = {}) override
    {
        return CompletedTask(std::vector<std::uint8_t>());
    }
};

} // namespace Vesperloom
