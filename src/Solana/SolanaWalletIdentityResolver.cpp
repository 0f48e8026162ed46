/*
 * Looks up a display name for a wallet address, first ".skr" and then ".sol", and caches the
 * outcome by the trimmed address. Each of the two look-ups runs under its own time limit, which
 * turns a failure or a timeout into an empty name. The ".skr" look-up reads the main-domain
 * account over RPC before it asks the SDK; the ".sol" look-up asks a web service.
 */
#include "Solana/SolanaWalletIdentityResolver.h"

#include "Base/Log.h"
#include "Engine/Net/WebClient.h"
#include "Solana/ISolanaSdk.h"
#include "Solana/SolanaRpc.h"
#include "Solana/WalletNames.h"

namespace Vesperloom {

SolanaWalletIdentityResolver::SolanaWalletIdentityResolver(ISolanaSdk& sdk, WebClient& web, SolanaHosts hosts)
    : sdk(sdk), web(web), hosts(std::move(hosts))
{}

Task<WalletIdentityResolution> SolanaWalletIdentityResolver::ResolveAsync(std::string walletAddress,
                                                                          CancellationToken cancellation)
{
    const std::string address = Trim(walletAddress);
    const auto wallet = PublicKey::Parse(address);
    // An address that does not parse is answered before the cache and the network are touched, so
    // it leaves no entry.
    if (!wallet)
        co_return WalletIdentityResolution::None();
    if (const auto known = cache.find(address); known != cache.end())
        co_return known->second;

    WalletIdentityResolution found;
    // Passing the look-up as a member pointer puts both under the same limit. As each gets 7
    // seconds, the two together can take about 14.
    found.Domain = co_await ResolveSafelyAsync(&SolanaWalletIdentityResolver::ResolveSkrAsync, *wallet, cancellation);
    found.Source = WalletIdentitySource::SkrDomain;
    if (!found.HasDomain()) {
        found.Domain =
            co_await ResolveSafelyAsync(&SolanaWalletIdentityResolver::ResolveSolAsync, *wallet, cancellation);
        found.Source = found.Domain.empty() ? WalletIdentitySource::None : WalletIdentitySource::SolDomain;
    }
    // An outcome without a name is stored too, so that wallet is not looked up again. When the
    // caller cancels, the exception leaves before this line and nothing is stored.
    cache[address] = found;
    co_return found;
}

Task<std::string> SolanaWalletIdentityResolver::ResolveSafelyAsync(Lookup lookup, PublicKey wallet,
                                                                   CancellationToken cancellation)
{
    // Linked to the caller's token, so the limit fires on the timeout or on the caller's
    // cancellation, whichever comes first.
    CancellationSource limit(cancellation);
    limit.CancelAfter(ResolverTimeoutSeconds);

    // The SDK's look-up takes no token, so the limit has to end the wait itself.
    const TaskCompletionSource<std::string> answer;
    // Copies of the source share one completion, and the first to complete it wins. A name that
    // arrives after the limit is ignored.
    const Subscription givingUp = limit.Token().Register([answer] { answer.TrySetCancelled(); });
    ForwardAsync((this->*lookup)(wallet, limit.Token()), answer).Forget();
    try {
        co_return co_await answer.GetTask();
    } catch (const OperationCancelled&) {
        // Throws only if the caller cancelled. If it was the time limit, control falls through to
        // the empty name.
        cancellation.ThrowIfCancellationRequested();
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Wallet identity lookup failed: ") + failure.what());
    }
    co_return "";
}

Task<> SolanaWalletIdentityResolver::ForwardAsync(Task<std::string> lookup, TaskCompletionSource<std::string> answer)
{
    try {
        const std::string name = co_await lookup;
        answer.TrySetResult(name);
    } catch (const std::exception&) {
        // The failure travels through the answer to the waiting method, which logs it. If the
        // limit came first, this has no effect.
        answer.TrySetException(std::current_exception());
    }
}

Task<std::string> SolanaWalletIdentityResolver::ResolveSkrAsync(PublicKey wallet, CancellationToken cancellation)
{
    std::string name = co_await ResolveAllDomainsMainDomainAsync(wallet, cancellation);
    // The SDK is asked only when the account gave no name, and within what remains of the same
    // limit.
    if (name.empty())
        name = co_await sdk.ReverseLookupSkrAsync(wallet.ToString());
    co_return NormalizeDomain(name, SkrSuffix);
}

Task<std::string> SolanaWalletIdentityResolver::ResolveAllDomainsMainDomainAsync(PublicKey wallet,
                                                                                 CancellationToken cancellation)
{
    const auto account = FindMainDomainAccount(wallet);
    // An empty name here sends ResolveSkrAsync on to the SDK, so a blank host skips just the RPC
    // step.
    if (!account || IsBlank(hosts.MainnetRpcUrl))
        co_return "";
    const auto fetching = FetchAsync(hosts.MainnetRpcUrl, WriteAccountInfoCall(account->Address), cancellation);
    const std::string answer = co_await fetching;
    // An unsuccessful fetch gives an empty body, which reads as no account data and then as no
    // name.
    co_return ReadMainDomain(ReadAccountInfoAnswer(answer));
}

Task<std::string> SolanaWalletIdentityResolver::ResolveSolAsync(PublicKey wallet, CancellationToken cancellation)
{
    // A blank address in the settings switches the ".sol" look-up off.
    if (IsBlank(hosts.SnsPrimaryDomainUrl))
        co_return "";
    // Base58 needs no escaping.
    const auto fetching = FetchAsync(hosts.SnsPrimaryDomainUrl + wallet.ToString(), std::nullopt, cancellation);
    const std::string answer = co_await fetching;
    co_return ReadPrimaryDomain(answer);
}

Task<std::string> SolanaWalletIdentityResolver::FetchAsync(std::string url, std::optional<std::string> jsonBody,
                                                           CancellationToken cancellation)
{
    WebRequest request{.Url = std::move(url),
                       .JsonBody = std::move(jsonBody),
                       .Timeout = std::chrono::seconds(ResolverTimeoutSeconds)};
    const auto sending = web.SendAsync(std::move(request), cancellation);
    const WebResponse response = co_await sending;
    co_return response.Succeeded ? response.Body : "";
}

} // namespace Vesperloom
