#pragma once

#include "Core/SolanaHosts.h"
#include "Core/WalletIdentityContracts.h"
#include "Solana/PublicKey.h"

#include <map>

namespace Vesperloom {

class ISolanaSdk;
class WebClient;

/// Finds a wallet's ".skr" name, else its ".sol" name, and remembers the answer for as long as the game runs. A look-up
/// that fails or takes too long has found nothing: only the caller's cancellation fails the task.
class SolanaWalletIdentityResolver final : public IWalletIdentityResolver, public TaskOwner {
public:
    static constexpr int ResolverTimeoutSeconds = 7;

    SolanaWalletIdentityResolver(ISolanaSdk& sdk, WebClient& web, SolanaHosts hosts);

    Task<WalletIdentityResolution> ResolveAsync(std::string walletAddress,
                                                CancellationToken cancellation = {}) override;

private:
    using Lookup = Task<std::string> (SolanaWalletIdentityResolver::*)(PublicKey, CancellationToken);

    Task<std::string> ResolveSafelyAsync(Lookup lookup, PublicKey wallet, CancellationToken cancellation);
    Task<> ForwardAsync(Task<std::string> lookup, TaskCompletionSource<std::string> answer);
    Task<std::string> ResolveSkrAsync(PublicKey wallet, CancellationToken cancellation);
    Task<std::string> ResolveAllDomainsMainDomainAsync(PublicKey wallet, CancellationToken cancellation);
    Task<std::string> ResolveSolAsync(PublicKey wallet, CancellationToken cancellation);

    /// The body of a successful answer, else an empty text.
    Task<std::string> FetchAsync(std::string url, std::optional<std::string> jsonBody, CancellationToken cancellation);

    ISolanaSdk& sdk;
    WebClient& web;
    const SolanaHosts hosts;
    /// Needs no lock: every look-up starts and resumes on the main thread.
    std::map<std::string, WalletIdentityResolution> cache;
};

} // namespace Vesperloom
