/*
 * Runs the wallet link against a scripted backend, from the first connection through syncing,
 * expiry and disconnecting to deletion, and through failures on the way. Finished runs are
 * published as events, and connecting sends those not yet submitted and merges the profile. The
 * tests judge the outcome by the backend's log of calls, the service's state and the save.
 * Requests run in the background, so the network has to settle before any of these is read.
 */
#include "Base/Files.h"
#include "Base/Json.h"
#include "Desktop/DeviceWalletSdk.h"
#include "Engine/Net/WebClient.h"
#include "Meta/WalletSyncService.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using enum WalletSyncState;

// Stands in for playing a run: the completion event alone is enough to have it recorded. The id is
// what later shows up among the submitted runs.
void FinishRun(TestGame& game, const std::string& id, int score)
{
    game.App().Events().Publish({.Type = GameplayStatType::RunCompleted, .RunId = id, .Level = 4, .Score = score});
}

// Waits for the requests that follow connecting even if connecting failed, so the caller sees a
// settled state either way.
bool Link(TestGame& game)
{
    const bool linked = game.Await(game.App().Wallet().ConnectAsync());
    game.WaitForNetwork();
    return linked;
}

/// The save without the wallet link.
std::string Progress(SaveData save)
{
    // The save was passed by value, so this clears a copy and leaves the game's link alone.
    save.Wallet.Clear();
    return ToJson(save);
}

TEST(Online, AWalletLivesFromLinkToDeletion)
{
    TestBackend backend;
    TestGame game({.rigs = {&backend}});
    const auto wallet = [&]() -> WalletSyncService& { return game.App().Wallet(); };
    std::size_t seen = 0;
    // Returns the kinds logged since the last time it was called. The position carries on across
    // restarts of the game, and a bare call just skips what has been logged so far.
    const auto newCalls = [&] {
        game.WaitForNetwork();
        std::vector<std::string> kinds;
        for (const auto calls = backend.Calls(); seen < calls.size(); ++seen)
            kinds.push_back(calls[seen].Kind);
        return kinds;
    };

    // Runs finished as a guest send nothing, but they are kept: linking below submits both of
    // them.
    FinishRun(game, "low", 300);
    FinishRun(game, "high", 900);
    EXPECT_EQ(wallet().State(), Guest);
    EXPECT_THAT(newCalls(), IsEmpty());

    ASSERT_TRUE(Link(game));
    const std::string address = wallet().WalletAddress();
    const std::string token = game.App().Save().Wallet.SessionToken;
    EXPECT_THAT(newCalls(), ElementsAre("challenge", "verify", "submit_score", "submit_score", "profile_merge",
                                        "account", "domain"));
    EXPECT_THAT(game.SaveOnDisk().Wallet.SubmittedRunIds, ElementsAre("high", "low"));
    EXPECT_THAT(backend.Calls("submit_score")[0].Body, HasSubstr(R"("client_version":"0.1.0")"));
    EXPECT_EQ(game.Await(game.App().Backend().FetchLeaderboardAsync()).Value->entries.at(0).wallet, address);
    // Fetching the leaderboard was a call too; it is skipped here so that it does not count
    // towards the restart.
    newCalls();

    backend.NameWallet(address, "tide.skr");
    game.Restart();
    // No challenge or verify: the stored session is taken up again after a restart.
    EXPECT_THAT(newCalls(), ElementsAre("profile_merge", "account"));
    EXPECT_EQ(wallet().State(), Linked);
    EXPECT_EQ(wallet().WalletDisplayIdentity(), "tide.skr");

    backend.ExpireSessions();
    FinishRun(game, "late", 500);
    // The expiry comes to light with the next submission, and the sync stops there without trying
    // the merge.
    EXPECT_THAT(newCalls(), ElementsAre("submit_score"));
    EXPECT_EQ(wallet().State(), ReadyToContinue);
    EXPECT_EQ(wallet().LastError(), "wallet_session_expired");
    game.Restart();
    EXPECT_EQ(wallet().State(), ReadyToContinue);

    ASSERT_TRUE(Link(game));
    // This list also covers the restart above, which therefore sent nothing. The one submission is
    // "late", refused earlier and now sent again; "low" and "high" are not repeated.
    EXPECT_THAT(newCalls(), ElementsAre("challenge", "verify", "submit_score", "profile_merge", "account"));
    EXPECT_THAT(backend.FindAccount(address)->RunIds, UnorderedElementsAre("low", "high", "late"));

    // Taken before disconnecting and compared after the deletion, so it shows that neither of them
    // costs the player any progress.
    const std::string progress = Progress(game.SaveOnDisk());
    game.Await(wallet().DisconnectAsync());
    EXPECT_THAT(newCalls(), ElementsAre("session_revoke"));
    game.Restart();
    EXPECT_EQ(wallet().State(), Guest);
    EXPECT_EQ(wallet().WalletDisplayIdentity(), "");

    ASSERT_TRUE(Link(game));
    // The same address comes back, so disconnecting did not discard the seed behind the wallet.
    EXPECT_EQ(wallet().WalletAddress(), address);
    // The session token can be read from the save in memory, but it must not reach the file.
    EXPECT_THAT(ReadFile(game.SaveFile()), Not(HasSubstr("session-token")));
    newCalls();
    EXPECT_TRUE(game.Await(wallet().DeleteAccountAsync()));
    EXPECT_THAT(newCalls(), ElementsAre("delete_account", "session_revoke"));
    EXPECT_FALSE(backend.FindAccount(address));
    EXPECT_EQ(wallet().State(), Guest);
    EXPECT_EQ(ToJson(game.SaveOnDisk().Wallet), ToJson(WalletLinkData()));
    EXPECT_EQ(Progress(game.SaveOnDisk()), progress);

    EXPECT_THAT(game.Logged.Warnings, testing::Each(HasSubstr("GameAnalytics is disabled")));
    // Neither the token nor the seed may appear in the log. The lookup with at() also needs the
    // seed to be there still after the account is deleted.
    EXPECT_EQ(game.Logged.Count(token) + game.Logged.Count(game.Keys.Secrets.at(DeviceWalletSdk::SeedKey)), 0);
}

TEST(Online, AStartWithTheKeyStoreLockedOnlyPausesTheLink)
{
    TestBackend backend;
    TestGame game({.rigs = {&backend}});
    FinishRun(game, "before", 300);
    ASSERT_TRUE(Link(game));
    const auto secrets = game.Keys.Secrets;

    // With the key store failing, the game starts as a guest and connecting is refused, but the
    // run finished meanwhile is still recorded.
    game.Keys.Failing = true;
    game.Restart();
    EXPECT_EQ(game.App().Wallet().State(), Guest);
    FinishRun(game, "meanwhile", 500);
    EXPECT_FALSE(Link(game));

    game.Keys.Failing = false;
    game.Restart();
    game.WaitForNetwork();
    // The link returns without connecting again. The unchanged secrets show that no new seed was
    // written over the old one while the store could not be read.
    EXPECT_EQ(game.App().Wallet().State(), Linked);
    EXPECT_EQ(game.Keys.Secrets, secrets);
    EXPECT_THAT(game.SaveOnDisk().Wallet.SubmittedRunIds, ElementsAre("before", "meanwhile"));
}

TEST(Online, TwoDevicesWithOneWalletEndWithTheProgressOfBoth)
{
    TestBackend backend;
    SaveData firstSave;
    // The seed decides which wallet a device has, so handing it to the second game puts both on
    // the same account. The inner scope ends the first game before the second one starts.
    std::string seed;
    {
        TestGame first({.save =
                            [](SaveData& save) {
                                save.Profile.DisplayName = "Moss";
                                save.Lifetime.RunsPlayed = 30;
                                save.Lifetime.BestCombo = 3;
                                save.PieceProgress = {{"blob_07", 4}};
                                save.UnlockedThemeIds.push_back("moonlight");
                            },
                        .rigs = {&backend}});
        FinishRun(first, "first", 9000);
        ASSERT_TRUE(Link(first));
        firstSave = first.App().Save();
        seed = first.Keys.Secrets.at(DeviceWalletSdk::SeedKey);
    }
    // Counters take the larger value and are not added up: 30 runs and one more make 31 on the
    // first device, against 1 on the second, and the best combo is 8 out of 3 and 8. Discoveries
    // and unlocks are joined. The run history is not merged, so each device lists only its own
    // run.
    const auto expectBoth = [](const SaveData& save) {
        EXPECT_EQ(save.Profile.DisplayName, "Moss");
        EXPECT_EQ(save.BestScore, 9000);
        EXPECT_EQ(save.Lifetime.RunsPlayed, 31);
        EXPECT_EQ(save.Lifetime.BestCombo, 8);
        EXPECT_TRUE(save.IsDiscovered("blob_07") && save.IsDiscovered("blob_02"));
        EXPECT_THAT(save.UnlockedThemeIds, ElementsAre("default", "moonlight"));
        EXPECT_THAT(save.UnlockedCreatureSkinIds, testing::Contains("core"));
        EXPECT_EQ(save.RunHistory.size(), 1u);
    };
    {
        TestGame second({.coins = 77,
                         .save =
                             [](SaveData& save) {
                                 save.Lifetime.BestCombo = 8;
                                 save.PieceProgress = {{"blob_02", 1}};
                                 save.UnlockedCreatureSkinIds.push_back("core");
                             },
                         .rigs = {&backend}});
        second.Keys.Secrets[DeviceWalletSdk::SeedKey] = seed;
        FinishRun(second, "second", 100);
        ASSERT_TRUE(Link(second));
        expectBoth(second.SaveOnDisk());
        EXPECT_EQ(second.SaveOnDisk().Coins, 77);
    }
    // Starts from the save as it was before the second device linked. Starting is enough to fetch
    // the merged progress, with no new connection.
    TestGame firstAgain({.save = [&](SaveData& save) { save = firstSave; }, .rigs = {&backend}});
    firstAgain.WaitForNetwork();
    expectBoth(firstAgain.SaveOnDisk());
    EXPECT_THAT(backend.FindAccount(firstSave.Wallet.WalletAddress)->RunIds, UnorderedElementsAre("first", "second"));
}

TEST(Online, ABadAnswerToASyncLeavesTheSaveAloneAndTheNextSyncRecovers)
{
    // Left open on purpose, so that each case can close it properly or break it. Its values would
    // be easy to spot if any of them slipped into the save.
    const std::string rich = R"({"ok":true,"profile":{"best_score":999999,"display_name":"Thief")";
    // In turn: not JSON, one field of the wrong type after good ones, a connection cut short, a
    // body padded beyond the size limit, an error status with a good body, and a success without a
    // profile. The second case shows that an answer is taken whole or not at all.
    const PeerAnswer answers[] = {
        {.Body = "<html>"},
        {.Body = rich + R"(,"discovered_levels":"all"}})"},
        {.Body = rich + "}}", .CutOff = true},
        {.Body = rich + "}}" + std::string(WebClient::LargestBody, ' ')},
        {.Status = 500, .Body = rich + "}}"},
        {.Body = R"({"ok":true})"},
    };
    TestBackend backend;
    TestGame game({.rigs = {&backend}});
    ASSERT_TRUE(Link(game));
    WalletSyncService& wallet = game.App().Wallet();
    const std::string before = ToJson(game.App().Save());

    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.Body.substr(0, 99));
        backend.Script("profile_merge", answer);
        wallet.RequestSync();
        game.WaitForNetwork();
        EXPECT_EQ(wallet.State(), Error);
        EXPECT_NE(wallet.LastError(), "");
        EXPECT_EQ(ToJson(game.App().Save()), before);

        // Once the backend behaves again, a plain sync is enough to recover; the player does not
        // have to reconnect.
        backend.Behave();
        wallet.RequestSync();
        game.WaitForNetwork();
        EXPECT_EQ(wallet.State(), Linked);
    }
}

TEST(Online, TheShippedGameIsAGuestThatSendsNothing)
{
    // With no rig there is no backend. Trying to connect must then fail with a clear reason, send
    // nothing, and leave no seed in the key store.
    TestGame game;
    EXPECT_FALSE(game.App().Wallet().IsAvailable());
    EXPECT_FALSE(game.App().Wallet().ConnectAsync().Result());
    EXPECT_EQ(game.App().Wallet().LastError(), "backend_not_configured");
    EXPECT_FALSE(game.App().Wallet().ResolveWalletIdentityAsync(TestBackend::Wallet(1)).Result().HasDomain());
    EXPECT_TRUE(Engine::Web().IsIdle());
    EXPECT_THAT(game.Keys.Secrets, IsEmpty());
}

TEST(Online, QuittingWithARequestInFlightLosesNothing)
{
    // The steps of linking, each held in turn so that the quit falls right in the middle of it.
    for (const char* kind : {"challenge", "verify", "submit_score", "profile_merge", "account", "domain"}) {
        SCOPED_TRACE(kind);
        TestBackend backend;
        TestGame game({.rigs = {&backend}});
        FinishRun(game, "run", 700);
        backend.Hold(kind);
        game.App().Wallet().ConnectAsync().Forget();
        game.WaitUntil([&] { return !backend.Calls(kind).empty(); });
        // Another request and a second connection attempt are piled on, so that quitting has more
        // than one open task to deal with.
        game.App().Backend().FetchLeaderboardAsync().Forget();
        game.App().Wallet().ConnectAsync().Forget();

        game.GetEngine().Quit();
        game.StopEngine();
        // Released only after the engine has stopped, so the held request cannot finish during the
        // shutdown. The run must still reach the account after the restart.
        backend.Behave();
        game.Restart();
        ASSERT_TRUE(Link(game));
        EXPECT_EQ(backend.FindAccount(game.App().Wallet().WalletAddress())->BestScore, 700);
    }
}

} // namespace
} // namespace Vesperloom
