/*
 * Drives the profile screen by taps and typed text against a test backend, then checks the shown
 * texts, the save on disk and the backend's accounts. The fixture's tests begin on the home scene
 * with the profile open on a guest's save. A test of a request under way holds the answer, taps,
 * looks at the screen in between and only then lets the backend answer and settles. The last two
 * tests do without the fixture: one is a table of error codes and texts, the other a game with no
 * backend.
 */
#include "Engine/Ui/UiButton.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/Home/WalletErrorLabel.h"
#include "Support/TestBackend.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

// The values are picked for the texts they produce: the id ends in abcdef, which the guest hint
// shows as ABCDEF, and the score is long enough for two separators. Progress on blob_03 alone is
// what makes its avatar available while the second one stays hidden.
void GivePast(SaveData& save)
{
    save.BestScore = 1234567;
    save.Profile.LocalPlayerId = "0123456789abcdef0123456789abcdef";
    save.Profile.DisplayName = "Fern";
    save.PieceProgress = {{"blob_03", 2}};
}

struct Profile : testing::Test {
    // Declared before the game, which is given its address: members are destroyed in reverse
    // order, so the backend outlives the game that calls it.
    TestBackend backend;
    TestGame game{{.scene = SceneNames::Home, .save = GivePast, .rigs = {&backend}}};

    // Holds only for the first start. After a Restart or a scene load the test has to open the
    // profile again itself.
    Profile() { game.Tap("Profile"); }

    WalletSyncService& Wallet() { return game.App().Wallet(); }
    bool Accepts(std::string_view button) { return game.Get<UiButton>(button).Interactable; }

    void Settle()
    {
        game.WaitForNetwork();
        game.Step(3);
    }

    void TapAndSettle(std::string_view path)
    {
        game.Tap(path);
        Settle();
    }

    /// Taps, and waits until the backend has the call whose answer it keeps back.
    void TapAndHold(std::string_view path, const std::string& call)
    {
        // Counted before the tap, so an earlier call of the same kind can't end the wait: with one
        // on record, the wait goes on until there are two.
        const std::size_t before = backend.Calls(call).size();
        backend.Hold(call);
        game.Tap(path);
        game.WaitUntil([&] { return backend.Calls(call).size() > before; });
    }
};

TEST_F(Profile, OnlySaveAppliesTheDraft)
{
    EXPECT_EQ(game.Text("ProfileHint"), "GUEST MODE  •  LOCAL ID ABCDEF");
    EXPECT_EQ(game.Text("ProfileStat_BestScore/Value"), "1,234,567");
    EXPECT_EQ(game.Text("ProfileStat_Highest/Value"), "NONE");

    game.Tap("Edit");
    EXPECT_FALSE(game.IsShown("DraftAvatar_2")) << "it has not been discovered";
    // This draft is abandoned through Close, so the reopened editor must show the saved name and
    // the first avatar again.
    game.Type("EditName", "Nobody");
    game.Tap("DraftAvatar_3");
    game.Tap("Close");
    game.Tap("Profile");
    game.Tap("EditProfile");
    EXPECT_EQ(game.Text("EditName/Name"), "Fern");
    EXPECT_TRUE(game.IsShown("DraftAvatar_1/Selected"));

    // The double space and the exclamation mark stay as typed while this is a draft. Saving tidies
    // them, which gives "Moss the Bold".
    game.Type("EditName", "Moss  the Bold!");
    game.Tap("DraftAvatar_3");
    EXPECT_EQ(game.Text("EditName/Name"), "Moss  the Bold!");
    EXPECT_TRUE(game.IsShown("DraftAvatar_3/Selected"));
    EXPECT_EQ(game.SaveOnDisk().Profile.DisplayName, "Fern");

    game.Tap("SaveProfile");
    EXPECT_EQ(game.Text("PlayerName"), "Moss the Bold");
    // The restart makes the name and avatar come from the disk, not from what the running game
    // still remembers.
    game.Restart();
    EXPECT_EQ(game.App().Save().Profile.DisplayName, "Moss the Bold");
    EXPECT_EQ(game.App().Save().Profile.AvatarPieceId, "blob_03");
}

TEST_F(Profile, LinksSyncsAnEditLogsOutAndDeletesTheCloudProfile)
{
    // Holds the link at its merge step: until that is answered there must be no cloud profile to
    // delete.
    TapAndHold("ConnectWallet", "profile_merge");
    EXPECT_FALSE(game.IsShown("DeleteCloudProfile"));
    backend.Behave();
    Settle();
    const std::string address = Wallet().WalletAddress();
    EXPECT_EQ(game.Text("ProfileType"), "CONNECTED WALLET");
    EXPECT_EQ(game.Text("ProfileHint"), WalletSyncService::ShortenAddress(address));

    game.Tap("EditProfile");
    game.Type("EditName", "Moss");
    TapAndSettle("SaveProfile");
    // Linking has already sent a merge of its own, so the edit is looked for in the latest call.
    EXPECT_THAT(backend.Calls("profile_merge").back().Body, testing::HasSubstr("\"Moss\""));

    TapAndSettle("DisconnectWallet");
    EXPECT_EQ(game.Text("Toast"), "WALLET DISCONNECTED - LOCAL SAVE KEPT");
    EXPECT_EQ(game.Text("ProfileType"), "LOCAL GUEST PROFILE");

    // The wallet gets its domain while it is disconnected, so the next link has to pick it up. The
    // domain then takes the place of the player's name, and the chosen name moves to the hint.
    backend.NameWallet(address, "tide.skr");
    game.Restart();
    game.Tap("Profile");
    TapAndSettle("ConnectWallet");
    EXPECT_EQ(game.Text("PlayerName"), "tide.skr");
    EXPECT_EQ(game.Text("ProfileHint"), "PLAYER  •  MOSS");
    // The template's place for EDIT would cover the domain.
    const auto& edit = game.Get<RectTransform>("ProfileIdentity/EditLayoutSlot");
    EXPECT_EQ(edit.AnchorMin, (Vec2{0.72f, 0.06f}));
    EXPECT_EQ(edit.AnchorMax, (Vec2{0.98f, 0.28f}));

    // Goes through the dialog twice: cancelling must leave the account on the backend, and only
    // confirming removes it.
    game.Tap("DeleteCloudProfile");
    TapAndSettle("Cancel");
    EXPECT_TRUE(backend.FindAccount(address));
    game.Tap("DeleteCloudProfile");
    TapAndSettle("ConfirmDelete");
    EXPECT_FALSE(backend.FindAccount(address));
    EXPECT_EQ(game.Text("Toast"), "CLOUD PROFILE DELETED - CONTINUING AS GUEST");
    EXPECT_EQ(game.Text("ConnectWallet"), "CONNECT WALLET");

    game.Restart();
    EXPECT_FALSE(Wallet().IsLinked());
    EXPECT_EQ(game.App().Save().BestScore, 1234567);
}

TEST_F(Profile, RefusesTapsWhileLinkingAndSaysWhyALinkFailed)
{
    backend.Script("verify", {.Status = 401, .Body = R"({"ok":false,"error":"invalid_wallet_signature"})"});
    TapAndSettle("ConnectWallet");
    EXPECT_EQ(game.Text("Toast"), "SIGNATURE COULD NOT BE VERIFIED");
    EXPECT_TRUE(Accepts("ConnectWallet"));

    backend.Behave();
    TapAndHold("ConnectWallet", "verify");
    EXPECT_FALSE(Accepts("ConnectWallet"));
}

TEST_F(Profile, ADeletionRunsOnceAndItsFailureLeavesAnotherModalAlone)
{
    TapAndSettle("ConnectWallet");
    game.Tap("DeleteCloudProfile");
    // The answer is fixed as a failure now but kept back, so the dialog can be closed and reopened
    // while the deletion is still running.
    backend.Script("delete_account", {.Status = 500, .Held = true});
    game.Tap("ConfirmDelete");
    game.WaitUntil([&] { return !backend.Calls("delete_account").empty(); });
    EXPECT_FALSE(Accepts("ConfirmDelete"));

    game.PressBack();
    game.Tap("Profile");
    game.Tap("DeleteCloudProfile");
    // The reopened dialog is a new tap target for the same deletion, so it must refuse a second
    // one until the first is answered.
    EXPECT_FALSE(Accepts("ConfirmDelete"));
    game.Tap("Cancel");
    // Leaves another modal open for the failure to arrive over. The toast must appear without
    // closing the editor.
    game.Tap("EditProfile");

    backend.Behave();
    Settle();
    EXPECT_EQ(game.Text("Toast"), "CLOUD PROFILE COULD NOT BE DELETED");
    EXPECT_TRUE(game.IsShown("SaveProfile"));
    EXPECT_TRUE(Wallet().HasCloudProfile());
}

TEST_F(Profile, AWalletOperationFinishesAfterTheHomeSceneHasGone)
{
    // Sends the request from the profile, goes on to the game scene while the answer is held, and
    // lets the answer come only after the home scene is gone. It returns the wallet address then
    // on disk, which is empty once a disconnection or deletion has gone through.
    const auto outliveHome = [&](std::string_view button, const std::string& call) {
        TapAndHold(button, call);
        game.PressBack();
        game.Tap("Play");
        game.Step();
        EXPECT_FALSE(game.IsShown("GeneratedHome"));
        backend.Behave();
        Settle();
        game.LoadScene(SceneNames::Home);
        game.Tap("Profile");
        return game.SaveOnDisk().Wallet.WalletAddress;
    };

    const std::string address = outliveHome("ConnectWallet", "verify");
    EXPECT_TRUE(backend.FindAccount(address));
    EXPECT_EQ(outliveHome("DisconnectWallet", "session_revoke"), "");

    TapAndSettle("ConnectWallet");
    game.Tap("DeleteCloudProfile");
    EXPECT_EQ(outliveHome("ConfirmDelete", "delete_account"), "");
    EXPECT_FALSE(backend.FindAccount(address));
}

TEST(WalletErrorLabel, TellsEachKnownCodeAndOneTextForTheRest)
{
    // Codes are matched exactly, capitals included: "cancelled" has its own text, while
    // "Cancelled" gets the general one, as does an empty code.
    const struct {
        std::string_view code, text;
    } cases[] = {
        {"wallet_request_cancelled", "WALLET REQUEST CANCELLED"},
        {"cancelled", "WALLET REQUEST CANCELLED"},
        {"wallet_request_in_progress", "A WALLET REQUEST IS ALREADY OPEN"},
        {"wallet_android_only", "WALLET CONNECTION IS AVAILABLE ON SEEKER"},
        {"wallet_session_expired", "SESSION EXPIRED - CONNECT AGAIN"},
        {"invalid_wallet_signature", "SIGNATURE COULD NOT BE VERIFIED"},
        {"signature_rejected", "SIGNATURE COULD NOT BE VERIFIED"},
        {"backend_not_configured", "ONLINE SYNC IS NOT CONFIGURED"},
        {"Cancelled", "WALLET SYNC FAILED - PLEASE TRY AGAIN"},
        {"wallet_session_required", "WALLET SYNC FAILED - PLEASE TRY AGAIN"},
        {"", "WALLET SYNC FAILED - PLEASE TRY AGAIN"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(WalletErrorLabel(code), text) << code;
}

TEST(ProfileOffline, TheWalletButtonIsOffWithoutABackend)
{
    // Built without the fixture, which would attach a backend.
    TestGame game({.scene = SceneNames::Home});
    game.Tap("Profile");
    EXPECT_EQ(game.Text("ConnectWallet"), "SEEKER WALLET");
    EXPECT_FALSE(game.Get<UiButton>("ConnectWallet").Interactable);
}

} // namespace
} // namespace Vesperloom
