#pragma once

#include "Core/BackendContracts.h"
#include "Support/HttpsPeer.h"
#include "Support/TestGame.h"

#include <mutex>
#include <set>

namespace Vesperloom {

/// A request that the backend has received.
struct BackendCall : PeerRequest {
    /// The action of a POST to the function, or "board", "weekly_board", "account" (JSON-RPC) or "domain" (".sol").
    std::string Kind;
};

/// Plays the backend function, the JSON-RPC node and the domain look-up over real HTTPS. It checks the key, the session
/// and the signature, and can be told to misbehave.
///
///     TestBackend backend;
///     TestGame game({.rigs = {&backend}});
///     game.Await(game.App().Wallet().ConnectAsync());
class TestBackend final : public Rig {
public:
    static constexpr const char* ApiKey = "test-public-key";

    struct Account {
        std::optional<CloudProfileData> Profile;
        std::set<std::string> RunIds;
        int BestScore = 0;
    };

    /// Called on a server thread with the proper answer, one call at a time. It must not call the backend.
    using Tampering = std::function<void(const BackendCall&, PeerAnswer&)>;

    explicit TestBackend(int timeoutSeconds = 60);

    void Install(Host& host, ResourceChanges& resources) override;

    /// A valid wallet address, a different one for each number.
    static std::string Wallet(int number);

    /// The data of a main-domain account.
    static std::vector<std::uint8_t> MainDomainAccount(std::string_view topLevel, std::string_view name);

    /// Rows for the world board. The linked players' best scores are ranked in among them.
    void SetBoard(std::vector<GlobalLeaderboardEntry> entries);
    void SetWeeklyBoard(std::vector<WeeklyAwakeningLeaderboardEntry> entries);

    /// Gives a wallet a name that ends in ".skr" or in ".sol". It may have one of each.
    void NameWallet(const std::string& wallet, std::string_view domain);

    /// What new sessions are told of their end.
    void SetSessionExpiry(std::string expiresAt);
    void ExpireSessions();

    /// Gives this answer to every call of that kind, and does nothing else for it.
    void Script(const std::string& kind, PeerAnswer answer);

    /// Acts on calls of that kind, but keeps back the answers.
    void Hold(const std::string& kind);

    void Tamper(Tampering tampering);

    /// Ends all scripting, holding and tampering, and sends what was held.
    void Behave();

    /// Refuses every connection from now on.
    void GoDown() { peer.Stop(); }

    /// The calls so far, of that kind or of all.
    std::vector<BackendCall> Calls(std::string_view kind = {}) const;

    std::optional<Account> FindAccount(const std::string& wallet) const;

private:
    struct Action;

    PeerAnswer Receive(const PeerRequest& request);
    PeerAnswer Serve(const BackendCall& call);
    PeerAnswer ServeBoard(const BackendCall& call) const;
    PeerAnswer ServeAccountInfo(const BackendCall& call) const;
    PeerAnswer ServePrimaryDomain(const BackendCall& call) const;
    PeerAnswer IssueChallenge(const Action& action);
    PeerAnswer Verify(const Action& action);
    PeerAnswer ServeSession(const Action& action, const std::string& token);

    const int timeout;
    mutable std::mutex mutex;
    std::vector<BackendCall> calls;
    std::map<std::string, PeerAnswer> scripted;
    std::set<std::string> held;
    Tampering tamper;

    std::vector<GlobalLeaderboardEntry> board;
    std::vector<WeeklyAwakeningLeaderboardEntry> weeklyBoard;
    std::map<std::string, std::vector<std::uint8_t>> dataByAccount;
    std::map<std::string, std::string> solNameByWallet;
    std::map<std::string, std::string> walletByNonce;
    std::map<std::string, std::string> walletBySession;
    std::map<std::string, Account> accounts;
    std::string sessionExpiry = "2099-01-01T00:00:00.000Z";

    // Last, so that its threads have ended before the rest goes.
    HttpsPeer peer;
};

} // namespace Vesperloom
