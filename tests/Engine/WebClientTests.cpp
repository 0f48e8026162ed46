/*
 * Sends requests from the engine's web client to a local HTTPS peer and checks what comes back,
 * what is refused before it is sent, and that a hanging name lookup holds up nothing else. The
 * fixture starts the peer first and then an engine that trusts its certificate. The peer counts
 * the requests that reach it, which shows when nothing was sent or followed. A replacement for
 * getaddrinfo shares two atomics with the last test, which uses them to hold lookups and release
 * them.
 */
#include "Engine/Net/WebClient.h"
#include "Support/HttpsPeer.h"
#include "Support/TestEngine.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <atomic>
#include <thread>

namespace {

constexpr std::string_view SlowHost = "slow.invalid";
std::atomic<int> slowLookupsRunning = 0;
std::atomic<bool> slowLookupsMayEnd = false;

} // namespace

/// Takes the place of the system's resolver in this program, so that the look-up of one name can be made to hang.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found)
{
    // The null check comes first because the comparison would read through the pointer. Other
    // names go on to the next definition of the function, which is the system's.
    if (!name || name != SlowHost)
        return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, found);
    ++slowLookupsRunning;
    // Gives up after 10000 waits of 10 ms, about 100 s, so that a failed test cannot hang the
    // program for good.
    for (int patience = 10000; patience > 0 && !slowLookupsMayEnd; --patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    --slowLookupsRunning;
    return EAI_NONAME;
}

namespace Vesperloom {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A peer that always gives the same answer, and an engine that trusts it.
struct Web {
    explicit Web(PeerAnswer answer = {}, const std::string& certifiedAddress = "127.0.0.1")
        : Peer([this, answer](const PeerRequest&) { return ++Requests, answer; }, certifiedAddress)
    {}

    WebResponse Get(const std::string& url, std::chrono::milliseconds timeout = 50s)
    {
        return Test.Await(Engine::Web().SendAsync({.Url = url, .Timeout = timeout}));
    }

    // The order of these members matters: the peer's handler counts in Requests, and the engine's
    // setup asks Peer for its certificate file. Destruction runs the other way, engine first.
    std::atomic<int> Requests = 0;
    HttpsPeer Peer;
    TestEngine Test{[this](Host& host) { host.TrustedCertificates = Peer.CertificateFile(); }};
};

TEST(WebClient, SucceedsOnlyWithAWholeAnswerOfBoundedSize)
{
    const std::string largest(WebClient::LargestBody, 'x');
    const struct {
        // A body of exactly LargestBody bytes passes and one byte more is refused with nothing
        // kept. A 503 keeps its body although it fails.
        PeerAnswer answer;
        std::string body, error;
    } cases[] = {
        {{.Body = largest}, largest, ""},
        {{.Body = largest + "x"}, "", "The answer is too large"},
        {{.Status = 503, .Body = "busy"}, "busy", "HTTP 503"},
        {{.Status = 307, .Location = "/elsewhere"}, "", "HTTP 307"},
    };
    for (const auto& [answer, body, error] : cases) {
        Web web(answer);
        const WebResponse response = web.Get(web.Peer.Url());
        EXPECT_EQ(response.Error, error);
        EXPECT_EQ(response.Succeeded, error.empty());
        // Compared outside EXPECT_EQ so that a mismatch does not print a body of the largest size.
        EXPECT_TRUE(response.Body == body) << error;
        // One request also for the 307, so the redirect is not followed.
        EXPECT_EQ(web.Requests, 1);
    }
}

TEST(WebClient, ReportsAStallACutOffAndARefusedConnection)
{
    {
        Web web({.Held = true});
        EXPECT_THAT(web.Get(web.Peer.Url(), 200ms).Error, HasSubstr("Timeout"));
    }
    Web web({.Body = "half of this", .CutOff = true});
    EXPECT_FALSE(web.Get(web.Peer.Url()).Succeeded);
    EXPECT_THAT(web.Get("https://127.0.0.1:1").Error, HasSubstr("connect"));

    const auto halfway = Engine::Web().SendAsync({.Url = web.Peer.Url(), .Timeout = 50s});
    web.Test.Step();
    // The peer goes away while the request is under way, which has to end it as a failure well
    // before its 50 s are over.
    web.Peer.Stop();
    EXPECT_FALSE(web.Test.Await(halfway).Succeeded);
}

TEST(WebClient, SendsNothingUnlessThePeerIsVerifiedAndTheHeadersAreSound)
{
    std::atomic<int> heard = 0;
    const HttpsPeer stranger([&](const PeerRequest&) { return ++heard, PeerAnswer(); });
    {
        // This engine is not given the peer's certificate, so the handshake has to fail.
        TestEngine trustingTheSystem;
        const auto response = trustingTheSystem.Await(Engine::Web().SendAsync({.Url = stranger.Url(), .Timeout = 50s}));
        EXPECT_THAT(response.Error, HasSubstr("certificate"));
    }
    Web misnamed({}, "127.0.0.2");
    EXPECT_THAT(misnamed.Get(stranger.Url()).Error, HasSubstr("certificate"));
    EXPECT_THAT(misnamed.Get(misnamed.Peer.Url()).Error, HasSubstr("certificate"));
    EXPECT_THAT(misnamed.Get("http://127.0.0.1:1").Error, HasSubstr("protocol"));
    const auto smuggling = Engine::Web().SendAsync({.Url = stranger.Url(), .Headers = {{"a", "b\r\nc: d"}}});
    // Read without a step in between: the refusal is complete when SendAsync returns. The line
    // break in the value would otherwise have begun a second header.
    EXPECT_THAT(smuggling.Result().Error, HasSubstr("control character"));
    EXPECT_EQ(heard + misnamed.Requests, 0);
}

TEST(WebClient, NeverWaitsForANameLookupThatHangs)
{
    slowLookupsMayEnd = false;
    Web web;
    const std::string url = "https://" + std::string(SlowHost);
    CancellationSource source;
    const auto cancelled = Engine::Web().SendAsync({.Url = url, .Timeout = 50s}, source.Token());
    Engine::Web().SendAsync({.Url = url, .Timeout = 50s}).Forget();
    const auto timedOut = Engine::Web().SendAsync({.Url = url, .Timeout = 1s});
    // Waits until all three lookups hang at the same time, so that the next request shows they
    // block neither each other nor a new one.
    web.Test.WaitUntil([] { return slowLookupsRunning == 3; });

    EXPECT_TRUE(web.Get(web.Peer.Url()).Succeeded);
    source.Cancel();
    web.Test.Step();
    EXPECT_THROW(cancelled.Result(), OperationCancelled);
    EXPECT_THAT(web.Test.Await(timedOut).Error, HasSubstr("Timeout"));
    // The forgotten request is still pending here. Three lookups running afterwards prove that
    // shutting down the engine did not wait for them.
    web.Test.RestartEngine();
    EXPECT_EQ(slowLookupsRunning, 3);

    slowLookupsMayEnd = true;
    // Lets the lookups return before the test does, so that none of them runs on into whatever
    // follows.
    web.Test.WaitUntil([] { return slowLookupsRunning == 0; });
}

} // namespace
} // namespace Vesperloom
