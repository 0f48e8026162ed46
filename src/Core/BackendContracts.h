/*
 * Describes the replies of the game's backend and the interface that fetches them. Each call
 * returns a Task of a BackendResult, which wraps the payload parsed from the answer. Failure
 * therefore shows at two levels: the result says whether an answer arrived and parsed, and the
 * payload's `ok` and `error` give the server's own verdict. Signing in runs from
 * CreateChallengeAsync to VerifyChallengeAsync, whose session token the score, profile, revoke and
 * delete calls then take.
 */
#pragma once

#include "Base/Task.h"
#include "Core/RuntimeContracts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vesperloom {

// The backend's records. Field names are the wire keys, and an avatar_index is the creature's level less 1.

struct GlobalLeaderboardEntry {
    int rank = 0;
    std::string wallet;
    std::string display_name;
    // Zero-based, so level 1 is stored as 0; add 1 before looking up a creature by level.
    int avatar_index = 0;
    int score = 0;
    int max_level = 0;
    int best_combo = 0;
    // Times in these records stay as the text the server sent; nothing here parses or checks them.
    std::string created_at;

    void Fields(JsonArchive& field);
};

/// The world board, best first.
struct GlobalLeaderboardPayload {
    bool ok = false;
    std::vector<GlobalLeaderboardEntry> entries;
    std::string error;

    void Fields(JsonArchive& field);
};

// One player's row on the weekly board. It counts awakenings over the week's runs and also keeps
// the best single run, where the world board's row carries a score.
struct WeeklyAwakeningLeaderboardEntry {
    int rank = 0;
    std::string wallet;
    std::string display_name;
    int avatar_index = 0;
    int awakening_count = 0;
    int run_count = 0;
    int best_run_awakenings = 0;
    std::string week_start;
    std::string week_end;

    void Fields(JsonArchive& field);
};

/// This week's awakening board, best first.
struct WeeklyAwakeningLeaderboardPayload {
    bool ok = false;
    std::vector<WeeklyAwakeningLeaderboardEntry> entries;
    std::string week_start;
    std::string week_end;
    std::string error;

    void Fields(JsonArchive& field);
};

/// What the wallet must sign to prove that it is the player's.
struct WalletChallengePayload {
    bool ok = false;
    std::string nonce;
    std::string message;
    std::string expires_at;
    std::string error;

    void Fields(JsonArchive& field);
};

/// The session that a verified signature opens.
struct WalletSessionPayload {
    bool ok = false;
    std::string session_token;
    std::string wallet;
    std::string expires_at;
    std::string error;

    void Fields(JsonArchive& field);
};

// How many rewarded views have been completed towards one piece of content. CloudProfileData keeps
// a list of these.
struct CloudRewardedProgressData {
    std::string content_id;
    int completed_views = 0;

    void Fields(JsonArchive& field);
};

/// The progress that follows a wallet from one device to another.
struct CloudProfileData {
    std::string display_name;
    int avatar_index = 0;
    int best_score = 0;
    // Sums over all runs, so it gets 64 bits, where a single run's merge count is an int.
    std::int64_t total_merges = 0;
    int runs_played = 0;
    int best_combo = 0;
    int max_level = 0;
    std::vector<int> discovered_levels;
    std::string equipped_theme_id;
    std::vector<std::string> unlocked_theme_ids;
    std::string equipped_creature_skin_id;
    std::vector<std::string> unlocked_creature_skin_ids;
    std::vector<CloudRewardedProgressData> rewarded_skin_progress;

    void Fields(JsonArchive& field);
};

// The reply to both PullProfileAsync and MergeProfileAsync.
struct CloudProfilePayload {
    bool ok = false;
    // Empty when there is no profile, which keeps that case apart from a profile whose counters
    // are all zero. Test it before reading.
    std::optional<CloudProfileData> profile;
    std::string error;

    void Fields(JsonArchive& field);
};

// The reply of calls that return no data of their own: submitting a score, revoking a session and
// deleting an account.
struct BackendAckPayload {
    bool ok = false;
    bool duplicate = false;
    std::string error;

    void Fields(JsonArchive& field);
};

/// Success means that the server answered and its answer parsed. The payload's own `ok` is for the caller to test.
template <class T>
struct BackendResult {
    // Test this first, then `Value->ok`: a refusal that the server sent as a well-formed answer
    // still counts as success here.
    bool Succeeded = false;
    // Set by Success and empty after Failure, so it must not be dereferenced until Succeeded has
    // been tested.
    std::optional<T> Value;
    std::string Error;

    static BackendResult Success(T value) { return {true, std::move(value), ""}; }
    static BackendResult Failure(std::string error) { return {false, std::nullopt, std::move(error)}; }
    // The fixed code lets a caller tell a game without a backend from a request that went wrong.
    static BackendResult Disabled() { return Failure("backend_not_configured"); }
};

/// The game's backend function: leaderboards, wallet sign-in, scores and the cloud profile.
class IVesperloomBackendClient {
public:
    static constexpr int DefaultBoardLength = 50;

    // Strings, vectors and profiles are passed by value below because an implementation may be a
    // coroutine, whose parameters must outlive the caller's while it is suspended.
    virtual ~IVesperloomBackendClient() = default;

    virtual bool IsConfigured() const = 0;
    // Default arguments come from the static type of the call, not from the override, so an
    // implementation that declares other defaults gives other results when called directly.
    virtual Task<BackendResult<GlobalLeaderboardPayload>>
    FetchLeaderboardAsync(int limit = DefaultBoardLength, CancellationToken cancellation = {}) = 0;
    virtual Task<BackendResult<WeeklyAwakeningLeaderboardPayload>>
    FetchWeeklyAwakeningLeaderboardAsync(int limit = DefaultBoardLength, CancellationToken cancellation = {}) = 0;
    virtual Task<BackendResult<WalletChallengePayload>> CreateChallengeAsync(std::string wallet,
                                                                             CancellationToken cancellation = {}) = 0;
    // Takes the same wallet and the nonce from the challenge, with the signature as raw bytes. The
    // display name and avatar travel along with the sign-in.
    virtual Task<BackendResult<WalletSessionPayload>> VerifyChallengeAsync(std::string wallet, std::string nonce,
                                                                           std::vector<std::uint8_t> signature,
                                                                           std::string displayName, int avatarIndex,
                                                                           CancellationToken cancellation = {}) = 0;
    // Five of the counts are adjacent ints, so the compiler will not notice two that are swapped;
    // keep to the order score, merges, level, combo, awakenings, drops.
    virtual Task<BackendResult<BackendAckPayload>>
    SubmitScoreAsync(std::string sessionToken, std::string runId, int score, int mergeCount, int maxLevel,
                     int bestCombo, int awakeningCount, int dropCount, RunMode runMode, int durationSeconds,
                     std::string clientVersion, CancellationToken cancellation = {}) = 0;
    virtual Task<BackendResult<CloudProfilePayload>> PullProfileAsync(std::string sessionToken,
                                                                      CancellationToken cancellation = {}) = 0;
    // Sends the local profile and returns one in the payload, so the caller should read the reply
    // and not assume that what it sent was kept unchanged.
    virtual Task<BackendResult<CloudProfilePayload>>
    MergeProfileAsync(std::string sessionToken, CloudProfileData profile, CancellationToken cancellation = {}) = 0;
    virtual Task<BackendResult<BackendAckPayload>> RevokeSessionAsync(std::string sessionToken,
                                                                      CancellationToken cancellation = {}) = 0;
    virtual Task<BackendResult<BackendAckPayload>> DeleteAccountAsync(std::string sessionToken,
                                                                      CancellationToken cancellation = {}) = 0;
};

} // namespace Vesperloom
