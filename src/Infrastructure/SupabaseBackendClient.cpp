/*
 * Turns each backend operation into one web request and the response into a BackendResult. The
 * leaderboards pass a query and no body straight to SendAsync; the other operations fill a request
 * struct, which PostAsync writes as JSON before passing it on. SendAsync is the one place that
 * checks the configuration, adds the headers and deals with cancellation, so a rule for every
 * request belongs there. The client keeps no session: a caller hands in the token each time.
 */
#include "Infrastructure/SupabaseBackendClient.h"

#include "Base/Base64.h"
#include "Base/Strings.h"
#include "Infrastructure/BackendAnswer.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vesperloom {

namespace {

constexpr int LongestBoard = 100;

// The base of the request bodies. A derived request hides Fields with its own and calls this one
// first, so the action is always included. Fields is not virtual, so a request must reach ToJson
// under its own type or its extra fields are lost.
struct ActionRequest {
    std::string action;

    void Fields(JsonArchive& field) { field("action", action); }
};

struct ChallengeRequest : ActionRequest {
    std::string wallet;

    void Fields(JsonArchive& field)
    {
        ActionRequest::Fields(field);
        field("wallet", wallet);
    }
};

// Filled by position through nested braces, one pair for each base, so the order of the members
// matters to VerifyChallengeAsync.
struct VerifyRequest : ChallengeRequest {
    std::string nonce;
    std::string signature;
    std::string display_name;
    int avatar_index = 0;

    void Fields(JsonArchive& field)
    {
        ChallengeRequest::Fields(field);
        field("nonce", nonce);
        field("signature", signature);
        field("display_name", display_name);
        field("avatar_index", avatar_index);
    }
};

// SubmitScoreAsync fills this by position, and many neighbours are plain ints. Two members swapped
// here would still compile but send their numbers under the wrong names.
struct ScoreRequest : ActionRequest {
    std::string run_id;
    int score = 0;
    int merge_count = 0;
    int max_level = 0;
    int best_combo = 0;
    int awakening_count = 0;
    int drop_count = 0;
    std::string run_mode;
    int duration_seconds = 0;
    std::string client_version;

    void Fields(JsonArchive& field)
    {
        ActionRequest::Fields(field);
        field("run_id", run_id);
        field("score", score);
        field("merge_count", merge_count);
        field("max_level", max_level);
        field("best_combo", best_combo);
        field("awakening_count", awakening_count);
        field("drop_count", drop_count);
        field("run_mode", run_mode);
        field("duration_seconds", duration_seconds);
        field("client_version", client_version);
    }
};

// The profile goes out as a value of its own under "profile", beside the action.
struct ProfileMergeRequest : ActionRequest {
    CloudProfileData profile;

    void Fields(JsonArchive& field)
    {
        ActionRequest::Fields(field);
        field("profile", profile);
    }
};

// The names the backend is sent. A mode without a case of its own goes out as "classic", so a new
// mode needs one here.
const char* WireName(RunMode mode)
{
    switch (mode) {
    case RunMode::Daily:
        return "daily";
    case RunMode::DropLimit:
        return "drop_limit";
    default:
        return "classic";
    }
}

// Holds the limit between 1 and LongestBoard: 0 or -5 gives "limit=1", 50 stays as it is, and 500
// gives "limit=100".
std::string LimitParameter(int limit)
{
    return fmt::format("limit={}", std::clamp(limit, 1, LongestBoard));
}

} // namespace

// The configuration is copied, so later changes to the caller's object have no effect here. A null
// one is replaced by a default-built configuration.
SupabaseBackendClient::SupabaseBackendClient(const BackendConfigSO* config, WebClient& web)
    : config(config ? *config : BackendConfigSO()), web(web)
{}

Task<BackendResult<GlobalLeaderboardPayload>>
SupabaseBackendClient::FetchLeaderboardAsync(int limit, CancellationToken cancellation)
{
    // No body is given, and the empty token means that no session header is added.
    return SendAsync<GlobalLeaderboardPayload>("?" + LimitParameter(limit), std::nullopt, "", cancellation);
}

Task<BackendResult<WeeklyAwakeningLeaderboardPayload>>
SupabaseBackendClient::FetchWeeklyAwakeningLeaderboardAsync(int limit, CancellationToken cancellation)
{
    // Both boards share one address; the board parameter tells this one from the global board,
    // which sends none.
    const std::string query = "?board=weekly_awakenings&" + LimitParameter(limit);
    return SendAsync<WeeklyAwakeningLeaderboardPayload>(query, std::nullopt, "", cancellation);
}

Task<BackendResult<WalletChallengePayload>> SupabaseBackendClient::CreateChallengeAsync(std::string wallet,
                                                                                        CancellationToken cancellation)
{
    // The inner braces fill the ActionRequest base. No session token is sent with a challenge or
    // its verification.
    return PostAsync<WalletChallengePayload>(ChallengeRequest{{"challenge"}, wallet}, "", cancellation);
}

Task<BackendResult<WalletSessionPayload>>
SupabaseBackendClient::VerifyChallengeAsync(std::string wallet, std::string nonce, std::vector<std::uint8_t> signature,
                                            std::string displayName, int avatarIndex, CancellationToken cancellation)
{
    // JSON has no type for raw bytes, so the signature travels as Base64 text.
    const VerifyRequest request{{{"verify"}, wallet}, nonce, EncodeBase64(signature), displayName, avatarIndex};
    return PostAsync<WalletSessionPayload>(request, "", cancellation);
}

Task<BackendResult<BackendAckPayload>>
SupabaseBackendClient::SubmitScoreAsync(std::string sessionToken, std::string runId, int score, int mergeCount,
                                        int maxLevel, int bestCombo, int awakeningCount, int dropCount, RunMode runMode,
                                        int durationSeconds, std::string clientVersion, CancellationToken cancellation)
{
    // Keep these in the order of the members of ScoreRequest. The mode is sent as its wire name
    // rather than its number.
    const ScoreRequest request{{"submit_score"},  runId,           score,          mergeCount,
                               maxLevel,          bestCombo,       awakeningCount, dropCount,
                               WireName(runMode), durationSeconds, clientVersion};
    return PostAsync<BackendAckPayload>(request, sessionToken, cancellation);
}

Task<BackendResult<CloudProfilePayload>> SupabaseBackendClient::PullProfileAsync(std::string sessionToken,
                                                                                 CancellationToken cancellation)
{
    // The body holds only the action; the session goes in a header, as it does for every operation
    // that takes a token.
    return PostAsync<CloudProfilePayload>(ActionRequest{"profile_pull"}, sessionToken, cancellation);
}

Task<BackendResult<CloudProfilePayload>> SupabaseBackendClient::MergeProfileAsync(std::string sessionToken,
                                                                                  CloudProfileData profile,
                                                                                  CancellationToken cancellation)
{
    // The profile is already this call's own copy, so it is moved rather than copied once more.
    const ProfileMergeRequest request{{"profile_merge"}, std::move(profile)};
    return PostAsync<CloudProfilePayload>(request, sessionToken, cancellation);
}

Task<BackendResult<BackendAckPayload>> SupabaseBackendClient::RevokeSessionAsync(std::string sessionToken,
                                                                                 CancellationToken cancellation)
{
    return PostAsync<BackendAckPayload>(ActionRequest{"session_revoke"}, sessionToken, cancellation);
}

Task<BackendResult<BackendAckPayload>> SupabaseBackendClient::DeleteAccountAsync(std::string sessionToken,
                                                                                 CancellationToken cancellation)
{
    return PostAsync<BackendAckPayload>(ActionRequest{"delete_account"}, sessionToken, cancellation);
}

// Not a coroutine itself: the request becomes text before SendAsync is called, so a temporary or a
// local request need not outlive the call.
template <class Payload, class Request>
Task<BackendResult<Payload>> SupabaseBackendClient::PostAsync(const Request& request, std::string sessionToken,
                                                              CancellationToken cancellation)
{
    return SendAsync<Payload>("", ToJson(request), std::move(sessionToken), cancellation);
}

// The text parameters are taken by value because a coroutine may go on after its caller has
// returned, when a reference to the caller's strings could dangle.
template <class Payload>
Task<BackendResult<Payload>> SupabaseBackendClient::SendAsync(std::string query, std::optional<std::string> body,
                                                              std::string sessionToken, CancellationToken cancellation)
{
    // Checked before anything is built, so an unconfigured client answers at once without touching
    // the web client.
    if (!IsConfigured())
        co_return BackendResult<Payload>::Disabled();

    // The query is joined on as it stands, so it must bring its own question mark. An absent body
    // stays absent in the request.
    WebRequest request{.Url = config.FunctionUrl() + query,
                       .JsonBody = std::move(body),
                       .Timeout = std::chrono::seconds(config.TimeoutSeconds())};
    request.Headers.push_back({"apikey", config.PublicApiKey()});
    // A blank token leaves the header out, and the request is still sent.
    if (!IsBlank(sessionToken)) {
        // The server chose the token, and a line break in it would start a header of its own.
        if (HasControlCharacter(sessionToken))
            co_return BackendResult<Payload>::Failure(InvalidBackendResponse);
        request.Headers.push_back({"x-player-session", sessionToken});
    }

    const Task<WebResponse> sending = web.SendAsync(std::move(request), cancellation);
    try {
        const WebResponse response = co_await sending;
        co_return ReadBackendAnswer<Payload>(response);
    } catch (const OperationCancelled&) {
        // Cancellation reaches the caller as a failed result with the text "cancelled", not as an
        // exception.
        co_return BackendResult<Payload>::Failure("cancelled");
    }
}

} // namespace Vesperloom
