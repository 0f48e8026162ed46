/*
 * Declares a backend client that works through a borrowed WebClient and its own copy of the
 * configuration. Operations return a task whose result holds either the payload or the failure.
 * The session token is a parameter of the calls that need one and is not kept between them, so the
 * caller looks after it.
 */
#pragma once

#include "Core/BackendConfigSO.h"
#include "Core/BackendContracts.h"

namespace Vesperloom {

class WebClient;

/// Talks to the backend function. Each operation is one request: nothing is cached, queued or tried again, and every
/// failure is told in the result.
class SupabaseBackendClient final : public IVesperloomBackendClient, public TaskOwner {
public:
    /// Without a usable configuration nothing is ever sent.
    SupabaseBackendClient(const BackendConfigSO* config, WebClient& web);

    // Every send asks this first, and gets a Disabled result when it is false.
    bool IsConfigured() const override { return config.IsConfigured(); }

    // The limit is brought into the range 1 to 100 before it is sent.
    Task<BackendResult<GlobalLeaderboardPayload>> FetchLeaderboardAsync(int limit,
                                                                        CancellationToken cancellation) override;
    Task<BackendResult<WeeklyAwakeningLeaderboardPayload>>
    FetchWeeklyAwakeningLeaderboardAsync(int limit, CancellationToken cancellation) override;
    // Comes before VerifyChallengeAsync, which sends the same wallet with a nonce and a signature.
    Task<BackendResult<WalletChallengePayload>> CreateChallengeAsync(std::string wallet,
                                                                     CancellationToken cancellation) override;
    // Takes the signature as raw bytes and encodes it itself, so callers must not encode it first.
    Task<BackendResult<WalletSessionPayload>> VerifyChallengeAsync(std::string wallet, std::string nonce,
                                                                   std::vector<std::uint8_t> signature,
                                                                   std::string displayName, int avatarIndex,
                                                                   CancellationToken cancellation) override;
    // A mode other than Daily or DropLimit is sent as "classic".
    Task<BackendResult<BackendAckPayload>> SubmitScoreAsync(std::string sessionToken, std::string runId, int score,
                                                            int mergeCount, int maxLevel, int bestCombo,
                                                            int awakeningCount, int dropCount, RunMode runMode,
                                                            int durationSeconds, std::string clientVersion,
                                                            CancellationToken cancellation) override;
    Task<BackendResult<CloudProfilePayload>> PullProfileAsync(std::string sessionToken,
                                                              CancellationToken cancellation) override;
    Task<BackendResult<CloudProfilePayload>> MergeProfileAsync(std::string sessionToken, CloudProfileData profile,
                                                               CancellationToken cancellation) override;
    // Changes nothing in the client, so the caller must drop its own copy of the token.
    Task<BackendResult<BackendAckPayload>> RevokeSessionAsync(std::string sessionToken,
                                                              CancellationToken cancellation) override;
    Task<BackendResult<BackendAckPayload>> DeleteAccountAsync(std::string sessionToken,
                                                              CancellationToken cancellation) override;

private:
    // Writes the request as JSON and sends it with no query. Defined in the .cpp file, as
    // SendAsync is, so both can be used only there.
    template <class Payload, class Request>
    Task<BackendResult<Payload>> PostAsync(const Request& request, std::string sessionToken,
                                           CancellationToken cancellation);

    // No body means a plain query, and a blank token means no session header.
    template <class Payload>
    Task<BackendResult<Payload>> SendAsync(std::string query, std::optional<std::string> body, std::string sessionToken,
                                           CancellationToken cancellation);

    const BackendConfigSO config;
    // Borrowed, so it must outlive the client.
    WebClient& web;
};

} // namespace Vesperloom
