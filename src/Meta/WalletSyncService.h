#pragma once

#include "Core/WalletAdapterContracts.h"
#include "Core/WalletIdentityContracts.h"
#include "Meta/CloudProfileMerger.h"
#include "Meta/OperationGate.h"
#include "Meta/RunHistoryService.h"

#include <chrono>

namespace Vesperloom {

enum class WalletSyncState {
    Guest,
    /// The wallet app has authorized the game, but there is no valid backend session.
    ReadyToContinue,
    Connecting,
    AwaitingSignature,
    /// Also while the online account is being deleted.
    Syncing,
    Linked,
    /// LastError says what failed.
    Error,
};

/// Links the player's wallet to the backend, and from then on submits their runs and merges their cloud profile.
///
/// Restoring, linking, unlinking, deleting and syncing run one at a time. Nothing is tried again by itself: the next
/// run, profile change or start does that.
class WalletSyncService : public TaskOwner {
public:
    using UtcClock = std::function<std::chrono::sys_seconds()>;

    static constexpr std::size_t SubmittedRunCapacity = 100;

    /// Raised whenever the state is set or the wallet's name is looked up anew.
    Event<> Changed;

    /// Make it after the bus's other listeners, so that they have recorded a run by the time it is synced.
    WalletSyncService(SaveData& save, const PieceCatalogSO& catalog, PlayerProfileService& profile,
                      const RunHistoryService& runHistory, GameplayEventBus& eventBus,
                      IVesperloomBackendClient& backend, std::unique_ptr<IWalletAdapterService> walletAdapter,
                      std::unique_ptr<IWalletIdentityResolver> walletIdentityResolver, PersistCallback persist,
                      std::string clientVersion, UtcClock utcNow);
    ~WalletSyncService() { AbandonTasks(); }

    /// "AbCd...WxYz"
    static std::string ShortenAddress(std::string_view address);

    /// What the screens show. Whether there is a link is for IsLinked to say.
    WalletSyncState State() const { return state; }

    /// The code of the last failure, until something succeeds or a new link is begun.
    const std::string& LastError() const { return lastError; }

    bool HasCachedWalletSession() const { return hasCachedWalletSession; }
    bool IsAvailable() const { return backend.IsConfigured() && walletAdapter->IsAvailable(); }

    /// There is a backend session, with more than a minute left.
    bool IsLinked() const;

    bool HasCloudProfile() const { return IsLinked() && save.Wallet.HasCloudProfile; }
    const std::string& WalletAddress() const { return save.Wallet.WalletAddress; }
    std::string ShortWalletAddress() const { return ShortenAddress(WalletAddress()); }

    /// The wallet's domain when it has one, else its short address.
    std::string WalletDisplayIdentity() const;
    bool HasResolvedWalletDomain() const { return walletIdentityResolution.HasDomain(); }
    Vesperloom::WalletIdentitySource WalletIdentitySource() const { return walletIdentityResolution.Source; }

    /// Restores the stored session at start-up.
    Task<> InitializeAsync(CancellationToken cancellation = {});

    /// True when the wallet is linked and its first sync has succeeded.
    Task<bool> ConnectAsync(CancellationToken cancellation = {});

    /// Forgets the link. Local progress stays.
    Task<> DisconnectAsync(CancellationToken cancellation = {});

    /// True once the backend has deleted the account. The link is then forgotten, even if the wallet app fails.
    Task<bool> DeleteAccountAsync(CancellationToken cancellation = {});

    /// The name of any wallet. Only a cancellation fails it.
    Task<WalletIdentityResolution> ResolveWalletIdentityAsync(std::string walletAddress,
                                                              CancellationToken cancellation = {});

    /// Does nothing without a link. Requests made during a sync become one further pass; those made during another
    /// operation are dropped.
    void RequestSync();

private:
    bool HasUnexpiredSession() const;
    Task<bool> SignInAsync(CancellationToken cancellation);
    void StoreSession(const WalletSessionPayload& session);
    Task<> SignOutAsync(CancellationToken cancellation);
    void ForgetLink();
    void DropSession();
    void InvalidateBackendSession();

    Task<> RunSyncLoopAsync();
    Task<bool> SyncInternalAsync(CancellationToken cancellation);
    Task<bool> SubmitRunAsync(RunHistoryEntryData run, CancellationToken cancellation);
    Task<bool> MergeProfileAsync(CancellationToken cancellation);
    void MarkRunSubmitted(const std::string& runId);
    template <class Payload>
    void RecordSyncFailure(const BackendResult<Payload>& result);

    Task<> RefreshWalletIdentityAsync(CancellationToken cancellation);
    void ResetWalletIdentity();

    void SetState(WalletSyncState next);
    void SetError(std::string code);

    SaveData& save;
    const PlayerProfileService& profile;
    const RunHistoryService& runHistory;
    IVesperloomBackendClient& backend;
    const std::unique_ptr<IWalletAdapterService> walletAdapter;
    const std::unique_ptr<IWalletIdentityResolver> walletIdentityResolver;
    const PersistCallback persist;
    const std::string clientVersion;
    const UtcClock utcNow;
    CloudProfileMerger merger;
    OperationGate operationGate;

    WalletSyncState state = WalletSyncState::Guest;
    std::string lastError;
    bool hasCachedWalletSession = false;
    bool suppressProfileSync = false;
    bool syncQueued = false;
    int identityResolutionGeneration = 0;
    WalletIdentityResolution walletIdentityResolution;
    Subscriptions subscriptions;
};

} // namespace Vesperloom
