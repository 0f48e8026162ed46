/*
 * Runs the sign-in, signing and sign-out of the wallet app over one client, which is made on first
 * need and kept until a disconnect succeeds. Signing therefore uses the connection that the
 * sign-in opened. The client's calls take no cancellation token, so the token is checked around
 * them instead.
 */
#include "Solana/SolanaMobileWalletService.h"

#include "Base/Log.h"
#include "Base/Strings.h"

namespace Vesperloom {

namespace {

WalletAccountResult Refusal(std::string code)
{
    return {.Error = std::move(code)};
}

const char* FriendlyError(const std::exception& failure)
{
    if (IsDeclinedByPlayer(failure))
        return "wallet_request_cancelled";
    // Only the message text tells a request that is still pending from other failures, so the
    // match ignores case.
    const bool busy = ToLower(failure.what()).find("in flight") != std::string::npos;
    return busy ? "wallet_request_in_progress" : "wallet_connection_failed";
}

std::vector<std::uint8_t> ExtractDetachedSignature(const std::vector<std::uint8_t>& signedPayload)
{
    // The signature is the tail of the payload. The length check keeps the iterator from pointing
    // before the beginning; a payload of exactly that length is taken whole.
    if (signedPayload.size() < WalletSignatureLength)
        throw std::runtime_error("The wallet returned an invalid Ed25519 signature.");
    return {signedPayload.end() - WalletSignatureLength, signedPayload.end()};
}

} // namespace

SolanaMobileWalletService::SolanaMobileWalletService(ISolanaSdk& sdk, std::string appIdentityUri)
    : sdk(sdk), appIdentityUri(std::move(appIdentityUri))
{}

Task<bool> SolanaMobileWalletService::HasCachedSessionAsync(CancellationToken cancellation)
{
    // Cancellation answers false here rather than throwing. The question goes to the SDK and
    // creates no client.
    if (cancellation.IsCancellationRequested())
        co_return false;
    co_return co_await sdk.HasCachedSessionAsync();
}

Task<WalletAccountResult> SolanaMobileWalletService::ConnectAsync(CancellationToken cancellation)
{
    try {
        cancellation.ThrowIfCancellationRequested();
        const std::string address = co_await EnsureAdapter().LoginAsync();
        // The player may have approved while the caller gave up. The address is then dropped, but
        // the client stays for the next attempt.
        cancellation.ThrowIfCancellationRequested();
        if (IsBlank(address))
            co_return Refusal("wallet_address_missing");
        const WalletAccountResult account{.Succeeded = true, .Address = address};
        co_return account;
    } catch (const OperationCancelled&) {
        // Caught before the general case, so that a cancellation gets its own code and leaves no
        // warning in the log.
        co_return Refusal("cancelled");
    } catch (const std::exception& failure) {
        Log::Warning(std::string("MWA connection failed: ") + failure.what());
        co_return Refusal(FriendlyError(failure));
    }
}

Task<std::vector<std::uint8_t>> SolanaMobileWalletService::SignMessageAsync(std::vector<std::uint8_t> message,
                                                                            CancellationToken cancellation)
{
    if (message.empty())
        throw std::invalid_argument("A non-empty authentication message is required.");
    cancellation.ThrowIfCancellationRequested();
    const auto signedPayload = co_await EnsureAdapter().SignMessageAsync(std::move(message));
    cancellation.ThrowIfCancellationRequested();
    co_return ExtractDetachedSignature(signedPayload);
}

Task<> SolanaMobileWalletService::DisconnectAsync(bool revokeWalletAuthorization, CancellationToken cancellation)
{
    cancellation.ThrowIfCancellationRequested();
    // With no client there is no connection to act on, so the remembered session is cleared
    // whatever the flag says.
    if (!adapter)
        co_await sdk.ClearCachedSessionAsync();
    else if (revokeWalletAuthorization)
        co_await adapter->DeauthorizeAsync();
    else
        co_await adapter->DisconnectAsync();
    // Reached only when the call above succeeded. After an exception the client stays, and a
    // repeated disconnect acts on the same connection.
    adapter.reset();
}

// The reference holds until DisconnectAsync drops the client; the next call after that makes a new
// one.
IWalletClient& SolanaMobileWalletService::EnsureAdapter()
{
    if (!adapter) {
        adapter = sdk.CreateWalletClient({.AppName = "Vesperloom",
                                          .IdentityUri = appIdentityUri,
                                          .IconUri = AppIconUri,
                                          .Cluster = "mainnet-beta",
                                          .KeepConnectionAlive = true});
    }
    return *adapter;
}

} // namespace Vesperloom
