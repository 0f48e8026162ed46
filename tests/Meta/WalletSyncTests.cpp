/*
 * Runs the wallet link against a scripted wallet app, phone and backend, and checks timestamp
 * parsing and address shortening on their own. A link goes through connecting, signing and a sync,
 * and the sync submits the runs before it merges the profile. Tests script, tamper with or hold
 * back an answer first, then start the operation, let the network settle, and compare the
 * service's state with the save and the calls the backend recorded.
 */
#include "Base/Json.h"
#include "Meta/Timestamp.h"
#include "Meta/WalletSyncService.h"
#include "Support/ScriptedPhone.h"
#include "Support/ScriptedWalletApp.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum WalletSyncState;

TEST(Timestamp, ReadsIsoTextsAndNothingElse)
{
    // The four texts name the same instant: 13:30 at +01:30 and 07:00 at -0500 are both 12:00 UTC.
    // They also vary the separator, the form of the offset, the outer blanks and the presence of
    // seconds.
    const Timestamp noon = std::chrono::sys_days(2025y / 3 / 14) + 12h;
    for (const char* text :
         {"2025-03-14T12:00:00Z", " 2025-03-14 13:30:00+01:30 ", "2025-03-14T07:00-0500", "2025-03-14 12:00:00+00"})
        EXPECT_EQ(ParseTimestamp(text), noon) << text;
    // Digits beyond the milliseconds are cut off, not rounded: .250999 gives 250, not 251.
    EXPECT_EQ(ParseTimestamp("2025-03-14T12:00:00.250999Z"), noon + 250ms);
    // A date that does not exist, the hour 24 and a trailing character each make the whole text
    // unreadable.
    for (const char* text : {"", "soon", "2025-02-30T12:00:00Z", "2025-03-14T24:00:00Z", "2025-03-14T12:00:00Zx"})
        EXPECT_EQ(ParseTimestamp(text), std::nullopt) << text;

    // A text without an offset is read in the local zone. The time zone belongs to the whole
    // process, so this runs in the child process of a death test and reports through its exit
    // code.
    const auto readThreeHoursEast = [&] {
        // In this notation the sign is reversed: EAST-3 lies three hours ahead of UTC, so 15:00
        // there is noon UTC.
        setenv("TZ", "EAST-3", 1);
        std::_Exit(ParseTimestamp("2025-03-14T15:00:00") == noon ? 0 : 1);
    };
    EXPECT_EXIT(readThreeHoursEast(), testing::ExitedWithCode(0), "");
}

TEST(ShortAddress, CutsOnlyWhatIsLongerThanTwelve)
{
    // The short form takes 11 characters, four from each end and three dots, so it only pays off
    // from 13 on.
    EXPECT_EQ(WalletSyncService::ShortenAddress("123456789abc"), "123456789abc");
    EXPECT_EQ(WalletSyncService::ShortenAddress("123456789abcd"), "1234...abcd");
}

// A running game with its three scripted partners, which the tests reach directly to set up faults
// and read what was sent.
struct WalletSync : testing::Test {
    TestBackend Backend;
    ScriptedWalletApp WalletApp;
    ScriptedPhone Phone;
    // Holds the addresses of the rigs above, so it is declared after them and destroyed before
    // them.
    TestGame Game{{.rigs = {&Backend, &WalletApp, &Phone}}};

    // Asks the game for its app at every call, so a test can go on after a restart without keeping
    // an old reference.
    WalletSyncService& Wallet() { return Game.App().Wallet(); }
    SaveData& Save() { return Game.App().Save(); }

    // Returns what the connect itself reported, after waiting for network work that may outlast
    // it, such as the name lookup.
    bool Link()
    {
        const bool linked = Game.Await(Wallet().ConnectAsync());
        Game.WaitForNetwork();
        return linked;
    }

    // A sync request hands back no task to await, so the quiet network is the sign that it has
    // ended.
    void Sync()
    {
        Wallet().RequestSync();
        Game.WaitForNetwork();
    }

    /// Starts something, and returns when the backend is keeping back its answer to a call of that kind.
    void HoldAt(const char* kind, const std::function<void()>& start)
    {
        // Earlier calls of this kind are counted first, so that only a new one ends the wait. The
        // hold has to be in place before the start, or the answer could slip through.
        const auto before = Backend.Calls(kind).size();
        Backend.Hold(kind);
        start();
        Game.WaitUntil([&] { return Backend.Calls(kind).size() > before; });
    }

    void Release()
    {
        Backend.Behave();
        Game.WaitForNetwork();
    }

    void ExpectError(const std::string& code)
    {
        EXPECT_EQ(Wallet().State(), Error) << code;
        EXPECT_EQ(Wallet().LastError(), code);
    }
};

TEST_F(WalletSync, AnnouncesEachStepOfALinkAndReportsOnlyNewLinksToAnalytics)
{
    std::vector<WalletSyncState> states;
    const auto noting = Wallet().Changed.Subscribe([&] { states.push_back(Wallet().State()); });
    ASSERT_TRUE(Link());
    // Changed is raised for more than changes of state, so Linked appears three times.
    EXPECT_THAT(states, ElementsAre(Connecting, AwaitingSignature, Syncing, Linked, Linked, Linked));
    EXPECT_TRUE(Wallet().HasCloudProfile());

    // A restart takes up the stored link again and must not be reported as a new one; an unlink
    // followed by a link is.
    Game.Restart();
    Game.WaitForNetwork();
    EXPECT_EQ(Phone.Analytics.Ids("wallet:connected").size(), 1u);
    Game.Await(Wallet().DisconnectAsync());
    ASSERT_TRUE(Link());
    EXPECT_EQ(Phone.Analytics.Ids("wallet:connected").size(), 2u);
}

TEST_F(WalletSync, AFailedLinkRecordsItsCodeAndStoresNothing)
{
    using Bytes = std::vector<std::uint8_t>;
    // The rows follow the link step by step, from the connection through challenge and signature
    // to verification. An answer without an error code of its own, or one that says ok but brings
    // no challenge, gets the general sync code.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { WalletApp.WalletKeys.Failing = true; }, "wallet_connection_failed"},
        {[&] {
             Backend.Script("challenge", {200, R"({"ok":false})"});
         },
         "wallet_sync_failed"},
        {[&] {
             Backend.Script("challenge", {200, R"({"ok":true})"});
         },
         "wallet_sync_failed"},
        {[&] { WalletApp.Signature = ScriptedWalletApp::Failure<Bytes>("Declined"); }, "wallet_request_cancelled"},
        {[&] { WalletApp.Signature = CompletedTask(Bytes(64)); }, "signature_rejected"},
        {[&] {
             // The answer carries a token as well, but its error decides and the token must not be
             // stored.
             Backend.Script("verify", {200, R"({"error":"banned","session_token":"t"})"});
         },
         "banned"},
    };
    for (const auto& [misbehave, code] : cases) {
        misbehave();
        EXPECT_FALSE(Link());
        ExpectError(code);
        // Comparing the JSON texts covers every stored field at once, so a half-finished link
        // would show.
        EXPECT_EQ(ToJson(Save().Wallet), ToJson(WalletLinkData()));
        // Each fault is undone before the next row, so that every row fails for its own reason.
        Backend.Behave();
        WalletApp.WalletKeys.Failing = false;
        WalletApp.Signature.reset();
    }
    EXPECT_TRUE(Link());
    EXPECT_EQ(Wallet().LastError(), "");
}

TEST_F(WalletSync, ASessionEndsAMinuteBeforeItsExpiry)
{
    // The session has 61 seconds left when the link is made. One second later 60 remain, and from
    // then on it counts as over.
    Game.Device.Now = std::chrono::sys_days(2025y / 3 / 14);
    Backend.SetSessionExpiry("2025-03-14T00:01:01Z");
    ASSERT_TRUE(Link());
    Game.Device.Now += 1s;
    EXPECT_FALSE(Wallet().IsLinked());
    // Neither the sync nor the deletion may use the ended session; the single merge counted at the
    // end is the one from the link.
    Sync();
    EXPECT_FALSE(Game.Await(Wallet().DeleteAccountAsync()));
    ExpectError("wallet_session_required");

    // A restart drops the ended session's secret but keeps the address, so the player can continue
    // with the same wallet.
    Game.Restart();
    EXPECT_EQ(Wallet().State(), ReadyToContinue);
    EXPECT_THAT(Game.Keys.Secrets, IsEmpty());
    EXPECT_NE(Wallet().WalletAddress(), "");
    EXPECT_EQ(Backend.Calls("profile_merge").size(), 1u);
}

TEST_F(WalletSync, ARefusedRunHoldsUpTheRestUntilItIsAccepted)
{
    // Runs go out by score, so best leads although it stands second; the two with equal scores
    // keep their order in the history.
    Save().RunHistory = {{.RunId = "newer", .Score = 5, .DurationSeconds = 0},
                         {"best", RunMode::Daily, 9, 2, 3, 4, 5, 6, 7},
                         {.RunId = "older", .Score = 5}};
    Backend.Tamper([](const BackendCall& call, PeerAnswer& answer) {
        if (call.Body.find("newer") != std::string::npos)
            answer.Body = R"({"ok":false,"error":"implausible"})";
    });
    // The session was established, but the refused run stopped its first sync, so connecting
    // reports false while the wallet counts as linked.
    EXPECT_FALSE(Link());
    EXPECT_EQ(Wallet().State(), Syncing);
    EXPECT_TRUE(Wallet().IsLinked());
    Sync();
    ExpectError("implausible");
    // The accepted run is remembered at once. The one behind the refused run is not sent, and the
    // profile is not merged until all runs are through.
    EXPECT_THAT(Save().Wallet.SubmittedRunIds, ElementsAre("best"));
    EXPECT_THAT(Backend.Calls("profile_merge"), IsEmpty());

    Backend.Behave();
    Sync();
    EXPECT_THAT(Save().Wallet.SubmittedRunIds, ElementsAre("best", "newer", "older"));
    const auto submitted = Backend.Calls("submit_score");
    // Every number in the saved run is different, so two fields swapped on their way to the
    // backend would be noticed.
    EXPECT_THAT(submitted[0].Body,
                HasSubstr(R"("score":9,"merge_count":3,"max_level":2,"best_combo":6,)"
                          R"("awakening_count":4,"drop_count":5,"run_mode":"daily","duration_seconds":7)"));
    // A duration of 0 is sent as 1.
    EXPECT_THAT(submitted[1].Body, testing::ContainsRegex(R"("max_level":1,.*"duration_seconds":1,)"));
}

TEST_F(WalletSync, RemembersTheLastHundredRunsOfOneWallet)
{
    ASSERT_TRUE(Link());
    // A reference into the live save, so the later checks see what the service has done to the
    // list.
    auto& ids = Save().Wallet.SubmittedRunIds;
    for (int run = 0; run < 100; ++run)
        ids.push_back(std::to_string(run));
    Save().RunHistory = {{.RunId = "new"}};
    // The new id makes 101, so the oldest, 0, is dropped and 1 comes first.
    Sync();
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(ids.front(), "1");

    // With its keys gone, the wallet app comes back with another address. The remembered ids
    // belong to the earlier wallet, so the list starts afresh and the run is submitted again for
    // the new account.
    WalletApp.WalletKeys.Secrets.clear();
    ASSERT_TRUE(Link());
    EXPECT_THAT(ids, ElementsAre("new"));
    EXPECT_EQ(Backend.FindAccount(Wallet().WalletAddress())->RunIds.size(), 1u);
}

TEST_F(WalletSync, ChoicesMadeDuringASyncSurviveItAndGoOutInOneFurtherPass)
{
    // The player has to own or have discovered these first, or the later choices would not be
    // valid.
    Save().UnlockedThemeIds.push_back("moonlight");
    Save().UnlockedCreatureSkinIds.push_back("core");
    Save().PieceProgress = {{"blob_03", 1}};
    ASSERT_TRUE(Link());
    HoldAt("profile_merge", [&] { Wallet().RequestSync(); });
    // The merge under way was sent before these choices, so its answer still carries the old
    // values and must not overwrite them.
    Game.App().Profile().SetDisplayName("Fern");
    Game.App().Profile().SetAvatar("blob_03");
    Save().EquippedThemeId = "moonlight";
    Save().EquippedCreatureSkinId = "core";
    Wallet().RequestSync();
    Release();

    // One merge from the link, one that was held and one further pass for the choices.
    EXPECT_EQ(Backend.Calls("profile_merge").size(), 3u);
    const CloudProfileData cloud = Backend.FindAccount(Wallet().WalletAddress())->Profile.value();
    EXPECT_EQ(cloud.display_name, "Fern");
    // The index counts from zero, so blob_03 is 2.
    EXPECT_EQ(cloud.avatar_index, 2);
    EXPECT_EQ(cloud.equipped_theme_id, "moonlight");
    EXPECT_EQ(cloud.equipped_creature_skin_id, "core");
}

TEST_F(WalletSync, AnOddCloudProfileNeverLowersProgressOrEquipsWhatIsNotOwned)
{
    Save().BestScore = 500;
    Save().RewardedUnlockProgress = {{"core", 1}};
    ASSERT_TRUE(Link());
    // The index and the merge count lie beyond their ranges and are cut to the last creature and
    // INT_MAX. The score of -1 and the core progress of 0 are below the local values and lose to
    // them. The theme is equipped but not among the unlocked ones, so it is refused. Ids are
    // trimmed, blank ones dropped and duplicates stored once.
    CloudProfileData cloud{.display_name = " Wren! ",
                           .avatar_index = std::numeric_limits<int>::max(),
                           .best_score = -1,
                           .total_merges = 1LL << 40,
                           .max_level = 11,
                           .discovered_levels = {-1, 11, 99},
                           .equipped_theme_id = "moonlight",
                           .unlocked_theme_ids = {" "},
                           .equipped_creature_skin_id = "core",
                           .unlocked_creature_skin_ids = {" core ", "core"},
                           .rewarded_skin_progress = {{"core", 0}, {" ", 5}, {" other ", 3}}};
    Backend.Script("profile_merge", {.Body = ToJson(CloudProfilePayload{true, cloud})});
    Sync();

    const SaveData saved = Game.SaveOnDisk();
    EXPECT_EQ(saved.Profile.DisplayName, "Wren");
    EXPECT_EQ(saved.Profile.AvatarPieceId, "blob_11");
    EXPECT_EQ(saved.BestScore, 500);
    EXPECT_EQ(saved.Lifetime.TotalMerges, std::numeric_limits<int>::max());
    EXPECT_EQ(saved.Lifetime.HighestLevel, 11);
    EXPECT_EQ(saved.EquippedThemeId, "default");
    EXPECT_THAT(saved.UnlockedThemeIds, ElementsAre("default"));
    EXPECT_EQ(saved.EquippedCreatureSkinId, "core");
    EXPECT_THAT(saved.UnlockedCreatureSkinIds, ElementsAre("competitive", "core"));
    EXPECT_THAT(saved.RewardedUnlockProgress,
                ElementsAre(testing::FieldsAre("core", 1), testing::FieldsAre("other", 3)));
    // One merge from the link and one from this sync: taking over the cloud's values must not set
    // off another pass.
    EXPECT_EQ(Backend.Calls("profile_merge").size(), 2u);
}

TEST_F(WalletSync, OperationsWaitTheirTurnAndASyncRequestAmongThemIsDropped)
{
    // The connect is left running with its merge unanswered, so everything below has to queue
    // behind it.
    HoldAt("profile_merge", [&] { Wallet().ConnectAsync().Forget(); });
    Wallet().RequestSync();
    CancellationSource source;
    const auto abandoned = Wallet().DeleteAccountAsync(source.Token());
    const auto unlinking = Wallet().DisconnectAsync();
    source.Cancel();
    // The cancelled deletion gives up while still waiting, without needing the connect to finish.
    Game.Step(3);
    EXPECT_THROW(abandoned.Result(), OperationCancelled);
    EXPECT_TRUE(Wallet().IsLinked());

    Release();
    EXPECT_TRUE(unlinking.IsCompleted());
    EXPECT_EQ(Wallet().State(), Guest);
    // Only the connect's own merge went out; the sync request made meanwhile led to none.
    EXPECT_EQ(Backend.Calls("profile_merge").size(), 1u);
    EXPECT_THAT(Backend.Calls("delete_account"), IsEmpty());
}

TEST_F(WalletSync, ANameThatArrivesAfterTheUnlinkIsDropped)
{
    // Leaves the name lookup open until the test answers it, and the short address stands in
    // meanwhile.
    const TaskCompletionSource<std::string> name;
    WalletApp.SkrName = name.GetTask();
    ASSERT_TRUE(Link());
    EXPECT_EQ(Wallet().WalletDisplayIdentity(), Wallet().ShortWalletAddress());
    Game.Await(Wallet().DisconnectAsync());
    name.TrySetResult("late.skr");
    // Gives the late answer a chance to be taken up, so the check below is not passed merely
    // because nothing has run yet.
    Game.Step();
    EXPECT_EQ(Wallet().WalletDisplayIdentity(), "");
}

TEST_F(WalletSync, AnotherWalletNeverShowsTheNameOfTheOneBefore)
{
    WalletApp.SkrName = CompletedTask<std::string>("first.skr");
    ASSERT_TRUE(Link());
    ASSERT_EQ(Wallet().WalletDisplayIdentity(), "first.skr");

    // The name is looked up only after a sync that succeeds.
    WalletApp.WalletKeys.Secrets.clear();
    // The second wallet links, but its sync fails and no lookup follows, so a name kept from the
    // first wallet would still be on show.
    Backend.Script("profile_merge", {.Status = 503});
    EXPECT_FALSE(Link());
    EXPECT_TRUE(Wallet().IsLinked());
    EXPECT_EQ(Wallet().WalletDisplayIdentity(), Wallet().ShortWalletAddress());
}

TEST_F(WalletSync, AnUnlinkIsStoppedByACancellationAlone)
{
    ASSERT_TRUE(Link());
    CancellationSource source;
    // The unlink is caught while it waits for the backend to revoke the session, when the local
    // link is still in place.
    HoldAt("session_revoke", [&] { Wallet().DisconnectAsync(source.Token()).Forget(); });
    source.Cancel();
    Game.Step();
    ExpectError("cancelled");
    EXPECT_TRUE(Wallet().IsLinked());

    // Now both partners fail, and the unlink goes through all the same: the stored address is
    // cleared, and the failure is only reported.
    Backend.GoDown();
    WalletApp.Deauthorization = ScriptedWalletApp::Failure("no wallet app");
    Game.Await(Wallet().DisconnectAsync());
    ExpectError("wallet_sync_failed");
    EXPECT_EQ(Game.SaveOnDisk().Wallet.WalletAddress, "");
}

TEST_F(WalletSync, ADeletionCountsExactlyWhenTheBackendDidIt)
{
    ASSERT_TRUE(Link());
    // The backend refused, so nothing was deleted and the link has to stay.
    Backend.Script("delete_account", {401, R"({"error":"wallet_session_required"})"});
    EXPECT_FALSE(Game.Await(Wallet().DeleteAccountAsync()));
    ExpectError("wallet_session_required");
    EXPECT_TRUE(Wallet().IsLinked());

    Backend.Behave();
    // The backend deletes the account before the wallet app declines, so the call succeeds and the
    // local link goes; the refusal remains only as the last error.
    WalletApp.Deauthorization = ScriptedWalletApp::Failure("The user declined");
    EXPECT_TRUE(Game.Await(Wallet().DeleteAccountAsync()));
    ExpectError("wallet_request_cancelled");
    EXPECT_EQ(Game.SaveOnDisk().Wallet.WalletAddress, "");
    EXPECT_THAT(Game.Keys.Secrets, IsEmpty());
    EXPECT_FALSE(Wallet().HasCachedWalletSession());
}

} // namespace
} // namespace Vesperloom
