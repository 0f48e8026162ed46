/*
 * Checks what the backend client puts on the wire and how it turns answers, timeouts and
 * cancellations into results. A scripted TestBackend is plugged into a whole TestGame, whose
 * client sends the requests. Awaiting a task lets the game run until the answer has arrived, after
 * which the recorded calls can be compared. Failures are expected as error texts inside the
 * result, not as exceptions.
 */
#include "Engine/Net/WebClient.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::IsEmpty;

struct BackendClient : testing::Test {
    // Declared before the game, which is given its address, so it is built first and destroyed
    // last.
    TestBackend Backend;
    TestGame Game{{.rigs = {&Backend}}};
    IVesperloomBackendClient& Client = Game.App().Backend();

    // Finishes the task, then compares the latest recorded call. An empty body stands for a GET,
    // and an empty session means that no session header may be present. The answer itself is not
    // looked at.
    template <class Result>
    void ExpectRequest(const Task<Result>& task, const std::string& query, const std::string& body,
                       const std::string& session = "")
    {
        Game.Await(task);
        // A copy, because headers are removed from it below.
        BackendCall call = Backend.Calls().back();
        EXPECT_EQ(call.Method, body.empty() ? "GET" : "POST");
        EXPECT_EQ(call.Target, "/functions/v1/vesperloom-api" + query);
        EXPECT_EQ(call.Body, body);

        std::map<std::string, std::string> headers{{"apikey", TestBackend::ApiKey}};
        if (!body.empty())
            headers["content-type"] = "application/json";
        if (!session.empty())
            headers["x-player-session"] = session;
        // These come from the HTTP layer and are taken out first. What remains is compared as a
        // whole, so an unexpected extra header fails too.
        for (const char* ofTheTransport : {"host", "accept", "content-length"})
            call.Headers.erase(ofTheTransport);
        EXPECT_EQ(call.Headers, headers) << body;
    }
};

TEST_F(BackendClient, SendsEachRequestWithItsKeysInOrderAndItsHeaders)
{
    // Without an argument the limit is 50. The next two calls show it being held between 1 and
    // 100: -4 becomes 1 and 101 becomes 100.
    ExpectRequest(Client.FetchLeaderboardAsync(), "?limit=50", "");
    ExpectRequest(Client.FetchLeaderboardAsync(-4), "?limit=1", "");
    ExpectRequest(Client.FetchWeeklyAwakeningLeaderboardAsync(101), "?board=weekly_awakenings&limit=100", "");
    ExpectRequest(Client.CreateChallengeAsync("W"), "", R"({"action":"challenge","wallet":"W"})");
    // The two signature bytes are chosen to need both special characters of standard Base64 and
    // its padding, so the URL-safe alphabet would fail here. The name must go out as plain UTF-8,
    // not as escapes.
    ExpectRequest(Client.VerifyChallengeAsync("W", "N", {0xFB, 0xFF}, "Мох", 3), "",
                  R"({"action":"verify","wallet":"W","nonce":"N","signature":"+/8=","display_name":"Мох",)"
                  R"("avatar_index":3})");

    // The last mode has no enumerator of its own and must be sent as classic.
    const std::pair<RunMode, std::string> modes[] = {{RunMode::Classic, "classic"},
                                                     {RunMode::Daily, "daily"},
                                                     {RunMode::DropLimit, "drop_limit"},
                                                     {RunMode(9), "classic"}};
    for (const auto& [mode, name] : modes) {
        // Each number is different, so two fields that changed places would show up. Bodies are
        // compared as text, which makes the order of the keys matter.
        ExpectRequest(Client.SubmitScoreAsync("T", "R", 1, 2, 3, 4, 5, 6, mode, 7, "V"), "",
                      R"({"action":"submit_score","run_id":"R","score":1,"merge_count":2,"max_level":3,"best_combo":4,)"
                      R"("awakening_count":5,"drop_count":6,"run_mode":")" +
                          name + R"(","duration_seconds":7,"client_version":"V"})",
                      "T");
    }
    // The profile is filled by position, again with distinct values. The empty list of skins must
    // be sent as [] and not left out.
    ExpectRequest(
        Client.MergeProfileAsync("T", {"N", 1, 2, 3, 4, 5, 6, {7}, "a", {"b"}, "c", {}, {{"d", 8}}}), "",
        R"({"action":"profile_merge","profile":{"display_name":"N","avatar_index":1,"best_score":2,)"
        R"("total_merges":3,"runs_played":4,"best_combo":5,"max_level":6,"discovered_levels":[7],)"
        R"("equipped_theme_id":"a","unlocked_theme_ids":["b"],"equipped_creature_skin_id":"c",)"
        R"("unlocked_creature_skin_ids":[],"rewarded_skin_progress":[{"content_id":"d","completed_views":8}]}})",
        "T");
    ExpectRequest(Client.PullProfileAsync("T"), "", R"({"action":"profile_pull"})", "T");
    ExpectRequest(Client.RevokeSessionAsync("T"), "", R"({"action":"session_revoke"})", "T");
    ExpectRequest(Client.DeleteAccountAsync("T"), "", R"({"action":"delete_account"})", "T");
    // A token of nothing but blanks counts as none: the request still goes out, without the
    // session header.
    ExpectRequest(Client.DeleteAccountAsync("  "), "", R"({"action":"delete_account"})");
}

TEST_F(BackendClient, TellsEveryFailureInItsResult)
{
    // A readable answer with status 200 counts as success even if it says ok:false; that refusal
    // is handed to the caller in the value. With an error status the error text of the body is
    // used, and where it is blank or the body is not JSON, the status takes its place, as in "HTTP
    // 500".
    const std::pair<PeerAnswer, std::string> cases[] = {
        {{200, R"({"ok":false,"error":"for_the_caller"})"}, ""},
        {{200, ""}, "invalid_backend_response"},
        {{200, R"({"ok":true,"session_token":"SECRET)"}, "invalid_backend_response"},
        {{200, R"({"ok":"SECRET"})"}, "invalid_backend_response"},
        {{401, R"({"ok":false,"error":"signature_rejected"})"}, "signature_rejected"},
        {{500, R"({"error":" "})"}, "HTTP 500"},
        {{502, "<html>"}, "HTTP 502"},
    };
    for (const auto& [answer, error] : cases) {
        Backend.Script("verify", answer);
        const auto result = Game.Await(Client.VerifyChallengeAsync("W", "N", {}, "", 0));
        EXPECT_EQ(result.Error, error);
        EXPECT_EQ(result.Succeeded, error.empty());
        EXPECT_EQ(result.Value.has_value(), error.empty());
    }
    EXPECT_EQ(Game.Logged.Count("Backend response could not be parsed: "), 3);
    // SECRET stands in two of the malformed bodies, so this fails as soon as a log message quotes
    // what was received, which might be a session token.
    EXPECT_EQ(Game.Logged.Count("SECRET"), 0);
}

TEST_F(BackendClient, NeverSendsATokenWithAControlCharacter)
{
    // A line break would end the header and begin another one. The second token is given its
    // length of 3, as it would otherwise stop at the zero byte.
    for (const std::string& token : {std::string("a\r\nx-admin: 1"), std::string("a\0b", 3), std::string("a\x7F")})
        EXPECT_EQ(Game.Await(Client.RevokeSessionAsync(token)).Error, "invalid_backend_response");
    // The refusal comes before anything is sent, although the error reads like a bad answer.
    EXPECT_THAT(Backend.Calls(), IsEmpty());
}

TEST_F(BackendClient, AbortsACancelledRequestWithinAFrame)
{
    Backend.Hold("board");
    CancellationSource source;
    const auto fetching = Client.FetchLeaderboardAsync(20, source.Token());
    // Waits until the request has reached the held backend, so that the cancellation hits a
    // transfer that is really under way.
    Game.WaitUntil([&] { return !Backend.Calls().empty(); });
    source.Cancel();
    Game.Step();
    EXPECT_EQ(fetching.Result().Error, "cancelled");
    // With a token cancelled beforehand the result is there at once, without a frame being run.
    EXPECT_EQ(Client.FetchLeaderboardAsync(20, source.Token()).Result().Error, "cancelled");
    EXPECT_TRUE(Engine::Web().IsIdle());
}

TEST(BackendConfiguration, DecidesWhetherToSendAndHowLongToWait)
{
    {
        // No backend is plugged in here, so the call ends immediately with its own error instead
        // of trying to connect.
        TestGame offline;
        EXPECT_EQ(offline.App().Backend().FetchLeaderboardAsync().Result().Error, "backend_not_configured");
    }
    TestBackend impatient(3);
    // The answer never comes, so the client's own time limit is what has to end the request, and
    // it must do so before RunUntil gives up.
    impatient.Hold("board");
    TestGame game({.rigs = {&impatient}});
    const auto fetching = game.App().Backend().FetchLeaderboardAsync();
    ASSERT_TRUE(game.RunUntil([&] { return fetching.IsCompleted(); }, 10));
    EXPECT_THAT(fetching.Result().Error, testing::HasSubstr("Timeout"));
}

} // namespace
} // namespace Vesperloom
