#pragma once

#include "Base/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesperloom {

struct WalletClientOptions {
    std::string AppName;
    std::string IdentityUri;
    /// Relative to IdentityUri.
    std::string IconUri;
    std::string Cluster;
    bool KeepConnectionAlive = false;
};

/// A connection to the wallet app. It opens nothing until asked, and its failures are exceptions.
class IWalletClient {
public:
    virtual ~IWalletClient() = default;

    /// Asks for authorization, and answers the account's address: empty when there is none.
    virtual Task<std::string> LoginAsync() = 0;

    /// Answers a payload that ends with the message's Ed25519 signature.
    virtual Task<std::vector<std::uint8_t>> SignMessageAsync(std::vector<std::uint8_t> message) = 0;

    /// Makes the wallet app forget that it authorized the game.
    virtual Task<> DeauthorizeAsync() = 0;

    /// Ends the connection. The authorization stays.
    virtual Task<> DisconnectAsync() = 0;
};

/// What the game asks of the platform's Solana SDK.
class ISolanaSdk {
public:
    virtual ~ISolanaSdk() = default;

    virtual std::unique_ptr<IWalletClient> CreateWalletClient(const WalletClientOptions& options) = 0;

    /// Whether an authorization is remembered, also from an earlier start.
    virtual Task<bool> HasCachedSessionAsync() = 0;
    virtual Task<> ClearCachedSessionAsync() = 0;

    /// The wallet's ".skr" name, or an empty text.
    virtual Task<std::string> ReverseLookupSkrAsync(std::string address) = 0;
};

} // namespace Vesperloom
