/*
 * Signs the player in to the backend through their wallet app, keeps the session in the save and
 * uses it to submit runs and merge the cloud profile. Operations that use or change the link hold
 * operationGate while they work, and SyncInternalAsync does the syncing for all of them: runs
 * first, profile last. RequestSync starts a sync after a finished run or a profile change, or
 * leaves a note in syncQueued when the gate is taken. The lookup of the wallet's name can outlast
 * the operation that began it, so a generation counter tells whether its result still applies.
 */
#include "Meta/WalletSyncService.h"

#include "Core/Lookup.h"
#include "Meta/Timestamp.h"

namespace Vesperloom {

namespace {

// A session this close to its end already counts as expired, so that it is not put to use just
// before it runs out.
constexpr std::chrono::minutes ExpiryMargin{1};
constexpr const char* SessionRequired = "wallet_session_required";
constexpr const char* SyncFailed = "wallet_sync_failed";

template <class Payload>
bool IsSuccessful(const BackendResult<Payload>& result)
{
    return result.Succeeded && result.Value && result.Value->ok;
}

/// The client's code, else the server's.
template <class Payload>
std::string FirstError(const BackendResult<Payload>& result)
{
    if (!IsBlank(result.Error))
        return result.Error;
    return result.Value && !IsBlank(result.Value->error) ? result.Value->error : SyncFailed;
}

std::string MapException(const std::exception& failure)
{
    // A cancelled operation is told apart from a request that the player declined in the wallet,
    // and each has its own code.
    if (dynamic_cast<const OperationCancelled*>(&failure))
        return "cancelled";
    return IsDeclinedByPlayer(failure) ? "wallet_request_cancelled" : SyncFailed;
}

/// Keeps a flag set for as long as it lives.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag(flag) { flag = true; }
    ~ScopedFlag() { flag = false; }

private:
    bool& flag;
};

} // namespace

WalletSyncService::WalletSyncService(SaveData& save, const PieceCatalogSO& catalog, PlayerProfileService& profile,
                                     const RunHistoryService& runHistory, GameplayEventBus& eventBus,
                                     IVesperloomBackendClient& backend,
                                     std::unique_ptr<IWalletAdapterService> walletAdapter,
                                     std::unique_ptr<IWalletIdentityResolver> walletIdentityResolver,
                                     PersistCallback persist, std::string clientVersion, UtcClock utcNow)
    : save(save), profile(profile), runHistory(runHistory), backend(backend), walletAdapter(std::move(walletAdapter)),
      walletIdentityResolver(std::move(walletIdentityResolver)), persist(std::move(persist)),
      clientVersion(IsBlank(clientVersion) ? "unknown" : std::move(clientVersion)), utcNow(std::move(utcNow)),
      merger(save, catalog, profile)
{
    subscriptions += profile.Changed.Subscribe([this] {
        // Set while a cloud profile is being applied, so that changes made by the merge do not ask
        // for another sync.
        if (!suppressProfileSync)
            RequestSync();
    });
    subscriptions += eventBus.EventRaised.Subscribe([this](const GameplayStatEvent& stat) {
        if (stat.Type == GameplayStatType::RunCompleted)
            RequestSync();
    });
    // Judged from the save alone. InitializeAsync asks the wallet app and syncs.
    if (IsLinked())
        state = WalletSyncState::Linked;
}

void WalletSyncService::SetState(WalletSyncState next)
{
    state = next;
    Changed.Raise();
}

void WalletSyncService::SetError(std::string code)
{
    lastError = std::move(code);
    SetState(WalletSyncState::Error);
}

// The session

bool WalletSyncService::IsLinked() const
{
    return HasUnexpiredSession() && !IsBlank(save.Wallet.SessionToken);
}

bool WalletSyncService::HasUnexpiredSession() const
{
    // An expiry that is missing or cannot be read counts as no session. One at 12:00:50 is already
    // too near at 12:00:00.
    const auto expiry = ParseTimestamp(save.Wallet.SessionExpiresAtUtc);
    return expiry && *expiry > utcNow() + ExpiryMargin && !IsBlank(WalletAddress());
}

Task<> WalletSyncService::InitializeAsync(CancellationToken cancellation)
{
    co_await operationGate.EnterAsync(cancellation);
    // Made only after the gate was entered. A Turn made after a cancelled wait would open the gate
    // while another operation still holds it.
    const OperationGate::Turn turn(operationGate);
    try {
        hasCachedWalletSession = co_await walletAdapter->HasCachedSessionAsync(cancellation);
        if (!IsLinked()) {
            // A token that is missing may only be in a key store that is locked. The next start can then carry on.
            if (!HasUnexpiredSession())
                DropSession();
            SetState(hasCachedWalletSession ? WalletSyncState::ReadyToContinue : WalletSyncState::Guest);
            co_return;
        }
        SetState(WalletSyncState::Syncing);
        const bool synced = co_await SyncInternalAsync(cancellation);
        if (synced) {
            SetState(WalletSyncState::Linked);
            co_await RefreshWalletIdentityAsync(cancellation);
        }
    } catch (const OperationCancelled&) {
        // The stored session survives a cancellation, so the state goes back to what that session
        // allows.
        SetState(IsLinked() ? WalletSyncState::Linked : WalletSyncState::Guest);
    }
}

Task<bool> WalletSyncService::ConnectAsync(CancellationToken cancellation)
{
    if (!IsAvailable()) {
        SetError(walletAdapter->IsAvailable() ? "backend_not_configured" : "wallet_android_only");
        co_return false;
    }
    co_await operationGate.EnterAsync(cancellation);
    const OperationGate::Turn turn(operationGate);
    try {
        const bool signedIn = co_await SignInAsync(cancellation);
        if (!signedIn)
            co_return false;
        SetState(WalletSyncState::Syncing);
        const bool synced = co_await SyncInternalAsync(cancellation);
        if (synced) {
            SetState(WalletSyncState::Linked);
            // The gate is released without waiting for the name, and the caller's token does not
            // reach this lookup.
            RefreshWalletIdentityAsync({}).Forget();
        }
        co_return synced;
    } catch (const std::exception& failure) {
        SetError(MapException(failure));
        co_return false;
    }
}

// The wallet app gives an address, the backend issues a challenge for it, the wallet app signs the
// message, and the backend trades the signature for a session. A step that fails sets the Error
// state itself, so the caller only passes on false. Exceptions are left to ConnectAsync.
Task<bool> WalletSyncService::SignInAsync(CancellationToken cancellation)
{
    const auto fail = [this](std::string code) {
        SetError(std::move(code));
        return false;
    };

    lastError.clear();
    SetState(WalletSyncState::Connecting);
    const auto account = co_await walletAdapter->ConnectAsync(cancellation);
    if (!account.Succeeded || IsBlank(account.Address))
        co_return fail(IsBlank(account.Error) ? "wallet_connection_failed" : account.Error);

    const auto challenge = co_await backend.CreateChallengeAsync(account.Address, cancellation);
    if (!IsSuccessful(challenge))
        co_return fail(FirstError(challenge));

    SetState(WalletSyncState::AwaitingSignature);
    const std::vector<std::uint8_t> message(challenge.Value->message.begin(), challenge.Value->message.end());
    const auto signature = co_await walletAdapter->SignMessageAsync(message, cancellation);
    // An empty signature fails here too, before anything is sent for verification.
    if (signature.size() != WalletSignatureLength)
        co_return fail("invalid_wallet_signature");

    const auto session = co_await backend.VerifyChallengeAsync(
        account.Address, challenge.Value->nonce, signature, profile.DisplayName(), merger.AvatarIndex(), cancellation);
    if (!IsSuccessful(session))
        co_return fail(FirstError(session));
    StoreSession(*session.Value);
    co_return true;
}

void WalletSyncService::StoreSession(const WalletSessionPayload& session)
{
    // The submitted ids belong to the previous wallet, and keeping them would hold back runs that
    // the new one has not sent. Signing in again with the same wallet keeps them, so those runs
    // are not sent twice.
    if (WalletAddress() != session.wallet) {
        save.Wallet.SubmittedRunIds.clear();
        ResetWalletIdentity();
    }
    save.Wallet.WalletAddress = session.wallet;
    save.Wallet.SessionToken = session.session_token;
    save.Wallet.SessionExpiresAtUtc = session.expires_at;
    hasCachedWalletSession = true;
    persist();
}

// The address and the submitted ids stay, so the same wallet can later sign in and carry on.
void WalletSyncService::DropSession()
{
    save.Wallet.SessionToken.clear();
    save.Wallet.SessionExpiresAtUtc.clear();
    persist();
}

void WalletSyncService::InvalidateBackendSession()
{
    hasCachedWalletSession = true;
    DropSession();
    // Set before the state, because SetState raises Changed and a listener may read LastError at
    // once.
    lastError = "wallet_session_expired";
    SetState(WalletSyncState::ReadyToContinue);
}

// Unlinking

Task<> WalletSyncService::DisconnectAsync(CancellationToken cancellation)
{
    co_await operationGate.EnterAsync(cancellation);
    const OperationGate::Turn turn(operationGate);
    try {
        co_await SignOutAsync(cancellation);
    } catch (const OperationCancelled& failure) {
        SetError(MapException(failure));
    } catch (const std::exception& failure) {
        // A cancellation keeps the link, but any other failure still forgets it. That comes before
        // SetError, so listeners find the link already gone.
        ForgetLink();
        SetError(MapException(failure));
    }
}

Task<bool> WalletSyncService::DeleteAccountAsync(CancellationToken cancellation)
{
    if (!IsLinked() || !backend.IsConfigured()) {
        SetError(SessionRequired);
        co_return false;
    }
    co_await operationGate.EnterAsync(cancellation);
    const OperationGate::Turn turn(operationGate);
    // Remembers the backend's answer apart from the sign-out that follows. If the wallet app then
    // throws, the link is still forgotten and the result is still true.
    bool deleted = false;
    try {
        SetState(WalletSyncState::Syncing);
        const auto result = co_await backend.DeleteAccountAsync(save.Wallet.SessionToken, cancellation);
        deleted = IsSuccessful(result);
        if (deleted)
            co_await SignOutAsync(cancellation);
        else
            SetError(FirstError(result));
    } catch (const std::exception& failure) {
        if (deleted)
            ForgetLink();
        SetError(MapException(failure));
    }
    co_return deleted;
}

Task<> WalletSyncService::SignOutAsync(CancellationToken cancellation)
{
    // Whatever the backend answers: a player can unlink with no network, and the session then runs out by itself.
    if (!IsBlank(save.Wallet.SessionToken) && backend.IsConfigured())
        co_await backend.RevokeSessionAsync(save.Wallet.SessionToken, cancellation);
    // An exception here skips ForgetLink and leaves it to the caller to decide about the link.
    co_await walletAdapter->DisconnectAsync(true, cancellation);
    ForgetLink();
    lastError.clear();
    SetState(WalletSyncState::Guest);
}

void WalletSyncService::ForgetLink()
{
    save.Wallet.Clear();
    // Also makes a name lookup that is still under way drop its result.
    ResetWalletIdentity();
    hasCachedWalletSession = false;
    persist();
}

// Syncing

void WalletSyncService::RequestSync()
{
    if (IsLinked())
        RunSyncLoopAsync().Forget();
}

Task<> WalletSyncService::RunSyncLoopAsync()
{
    if (!operationGate.TryEnter()) {
        // Nothing waits here. Only a running loop reads this flag, and it does so after its
        // current pass.
        syncQueued = true;
        co_return;
    }
    const OperationGate::Turn turn(operationGate);
    try {
        bool synced = false;
        do {
            // Cleared before the pass, not after it, or a request that arrives during the pass
            // would be lost. Three requests in one pass lead to a single further pass.
            syncQueued = false;
            SetState(WalletSyncState::Syncing);
            synced = co_await SyncInternalAsync({});
        } while (synced && syncQueued);

        // After a failed pass the session decides: while it is valid the state is Error, otherwise
        // the player has to sign in again.
        if (synced)
            SetState(WalletSyncState::Linked);
        else
            SetState(IsLinked() ? WalletSyncState::Error : WalletSyncState::ReadyToContinue);
    } catch (const std::exception& failure) {
        SetError(MapException(failure));
    }
}

Task<bool> WalletSyncService::SyncInternalAsync(CancellationToken cancellation)
{
    // The session may have run out since the sync was requested, or between two passes of the
    // loop.
    if (!IsLinked()) {
        DropSession();
        co_return false;
    }
    const auto runs = runHistory.GetBestRuns(RunHistoryService::Capacity);
    // This is a copy, so a run that finishes while a submission is awaited cannot disturb the
    // loop. The first refusal ends the sync before the profile is merged, and the next sync passes
    // over the runs already marked.
    for (const auto& run : runs) {
        if (ContainsId(save.Wallet.SubmittedRunIds, run.RunId))
            continue;
        const bool accepted = co_await SubmitRunAsync(run, cancellation);
        if (!accepted)
            co_return false;
    }
    co_return co_await MergeProfileAsync(cancellation);
}

Task<bool> WalletSyncService::SubmitRunAsync(RunHistoryEntryData run, CancellationToken cancellation)
{
    // The history may hold a highest level of 0, which is sent as 1.
    const auto submitting = backend.SubmitScoreAsync(
        save.Wallet.SessionToken, run.RunId, run.Score, run.MergeCount, std::max(1, run.HighestLevel), run.BestCombo,
        run.AwakeningCount, run.DropCount, run.Mode, std::max(1, run.DurationSeconds), clientVersion, cancellation);
    const auto result = co_await submitting;
    if (!IsSuccessful(result)) {
        RecordSyncFailure(result);
        co_return false;
    }
    // Marked and saved run by run, so a sync that breaks off later does not send this one again.
    MarkRunSubmitted(run.RunId);
    co_return true;
}

void WalletSyncService::MarkRunSubmitted(const std::string& runId)
{
    auto& ids = save.Wallet.SubmittedRunIds;
    if (IsBlank(runId) || !AddId(ids, runId))
        return;
    if (ids.size() > SubmittedRunCapacity)
        ids.erase(ids.begin(), ids.end() - SubmittedRunCapacity);
    persist();
}

Task<bool> WalletSyncService::MergeProfileAsync(CancellationToken cancellation)
{
    // The local profile can change while the request is under way, so the merger later gets both
    // the reply and what was sent.
    const CloudProfileData sent = merger.BuildCloudProfile();
    const auto merging = backend.MergeProfileAsync(save.Wallet.SessionToken, sent, cancellation);
    const auto result = co_await merging;
    if (!IsSuccessful(result) || !result.Value->profile) {
        RecordSyncFailure(result);
        co_return false;
    }
    // Lasts to the end of the method and is lifted even if applying the profile throws.
    const ScopedFlag applying(suppressProfileSync);
    merger.ApplyCloudProfile(*result.Value->profile, sent);
    save.Wallet.HasCloudProfile = true;
    persist();
    lastError.clear();
    co_return true;
}

template <class Payload>
void WalletSyncService::RecordSyncFailure(const BackendResult<Payload>& result)
{
    std::string code = FirstError(result);
    // The backend's refusal of the session is treated as an expiry: the session is dropped and the
    // state set at once. Other codes are only stored.
    if (ToLower(code) == SessionRequired)
        InvalidateBackendSession();
    else
        lastError = std::move(code);
}

// Names

std::string WalletSyncService::ShortenAddress(std::string_view address)
{
    constexpr std::size_t LongestShownWhole = 12;
    constexpr std::size_t Kept = 4;
    // Counted in characters, so a cut cannot split a UTF-8 sequence. 12 characters are shown
    // whole, while "ABCDEFGHIJKLM" with 13 becomes "ABCD...JKLM".
    const std::u32string text = DecodeUtf8(address);
    if (text.size() <= LongestShownWhole || IsBlank(address))
        return std::string(address);
    return EncodeUtf8(text.substr(0, Kept)) + "..." + EncodeUtf8(text.substr(text.size() - Kept));
}

std::string WalletSyncService::WalletDisplayIdentity() const
{
    return HasResolvedWalletDomain() ? walletIdentityResolution.Domain : ShortWalletAddress();
}

Task<WalletIdentityResolution> WalletSyncService::ResolveWalletIdentityAsync(std::string walletAddress,
                                                                             CancellationToken cancellation)
{
    if (IsBlank(walletAddress))
        co_return WalletIdentityResolution::None();
    try {
        co_return co_await walletIdentityResolver->ResolveAsync(Trim(walletAddress), cancellation);
    } catch (const OperationCancelled&) {
        // Without this handler the next one would turn a cancellation into an empty result.
        throw;
    } catch (const std::exception&) {
        co_return WalletIdentityResolution::None();
    }
}

Task<> WalletSyncService::RefreshWalletIdentityAsync(CancellationToken cancellation)
{
    ResetWalletIdentity();
    // Taken after the reset, which raises the counter. If this lookup starts at 5 and the link is
    // forgotten meanwhile, the counter stands at 6 and the late name is discarded instead of being
    // shown for the wrong wallet.
    const int generation = identityResolutionGeneration;
    Changed.Raise();

    WalletIdentityResolution found;
    try {
        found = co_await walletIdentityResolver->ResolveAsync(WalletAddress(), cancellation);
    } catch (const std::exception&) {
        // The name was reset above, so the short address is shown and no error is reported.
        co_return;
    }
    if (generation == identityResolutionGeneration) {
        walletIdentityResolution = std::move(found);
        Changed.Raise();
    }
}

void WalletSyncService::ResetWalletIdentity()
{
    ++identityResolutionGeneration;
    walletIdentityResolution = WalletIdentityResolution::None();
}

} // namespace Vesperloom
