/*
 * Runs the wallet service against a scripted wallet app. The tests place the app's answer in
 * App.Login, App.Signature or App.Deauthorization, then call the service and read the finished
 * task. Together they pin down which codes failures become, which bytes form the signature, and
 * how long one client is kept.
 */
#include "Solana/SolanaMobileWalletService.h"
#include "Support/ScriptedWalletApp.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Vesperloom {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct WalletService : testing::Test {
    Dispatcher MainThread;
    ScriptedWalletApp App;
    SolanaMobileWalletService Service{App, "https://game.example/"};
};

TEST_F(WalletService, TurnsAFailedSignInIntoACode)
{
    // Case must not matter, and a refusal outranks a request in progress: "Cancelled in flight"
    // contains both phrases and must give wallet_request_cancelled.
    const std::pair<Task<std::string>, std::string> cases[] = {
        {CompletedTask(std::string()), "wallet_address_missing"},
        {ScriptedWalletApp::Failure<std::string>("User DECLINED"), "wallet_request_cancelled"},
        {ScriptedWalletApp::Failure<std::string>("Cancelled in flight"), "wallet_request_cancelled"},
        {ScriptedWalletApp::Failure<std::string>("Another is In Flight"), "wallet_request_in_progress"},
        {ScriptedWalletApp::Failure<std::string>("no wallet"), "wallet_connection_failed"},
    };
    for (const auto& [login, code] : cases) {
        App.Login = login;
        EXPECT_EQ(Service.ConnectAsync().Result().Error, code);
    }

    const TaskCompletionSource<std::string> slow;
    App.Login = slow.GetTask();
    CancellationSource source;
    const auto connecting = Service.ConnectAsync(source.Token());
    // The address arrives only after the cancellation, and must not turn the result into a
    // success.
    source.Cancel();
    slow.TrySetResult("address");
    MainThread.Pump();
    EXPECT_EQ(connecting.Result().Error, "cancelled");
}

TEST_F(WalletService, TakesTheSignatureFromTheEndOfThePayload)
{
    // Bytes 0 to 127, so the expected signature is the last 64, valued 64 to 127. With 63 bytes
    // there is no whole signature to take.
    Bytes payload(128);
    std::iota(payload.begin(), payload.end(), 0);
    App.Signature = CompletedTask(payload);
    EXPECT_EQ(Service.SignMessageAsync({1}).Result(), Bytes(payload.begin() + 64, payload.end()));
    EXPECT_THROW(Service.SignMessageAsync({}).Result(), std::invalid_argument);
    App.Signature = CompletedTask(Bytes(63));
    EXPECT_THROW(Service.SignMessageAsync({1}).Result(), std::runtime_error);
}

TEST_F(WalletService, KeepsOneClientUntilADisconnectSucceeds)
{
    ASSERT_TRUE(Service.ConnectAsync().Result().Succeeded);
    // A failed deauthorization must leave the client usable for signing.
    App.Deauthorization = ScriptedWalletApp::Failure("busy");
    EXPECT_THROW(Service.DisconnectAsync(true).Result(), std::runtime_error);
    EXPECT_NO_THROW(Service.SignMessageAsync({1}).Result());

    Service.DisconnectAsync(false).Result();
    EXPECT_TRUE(Service.HasCachedSessionAsync().Result());
    Service.DisconnectAsync(true).Result();
    EXPECT_FALSE(Service.HasCachedSessionAsync().Result());
    EXPECT_EQ(App.ClientsMade.size(), 1u);

    // The successful disconnect let the first client go, so this sign-in makes a second, at index
    // 1.
    ASSERT_TRUE(Service.ConnectAsync().Result().Succeeded);
    EXPECT_EQ(App.ClientsMade.at(1).IdentityUri, "https://game.example/");
}

} // namespace
} // namespace Vesperloom
