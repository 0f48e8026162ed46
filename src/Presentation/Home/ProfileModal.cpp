/*
 * Shows the profile together with the buttons that connect the wallet, disconnect it or delete its
 * cloud profile. The content is rebuilt whole from the wallet's current state, on opening and when
 * the wallet reports a change while the modal is in view. Presses on the wallet buttons start
 * coroutines that wait for the wallet service and report by toast. The confirmation for deleting
 * lies over the modal as a separate object and holds rebuilds back while it is up, so cancelling
 * it, or finishing the deletion, is followed by a redraw.
 */
#include "Presentation/Home/ProfileModal.h"

#include "Base/Strings.h"
#include "Infrastructure/AudioService.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Home/ProfileCards.h"
#include "Presentation/Home/WalletErrorLabel.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

namespace {

std::string_view ConnectLabel(const WalletSyncService& wallet)
{
    using enum WalletSyncState;
    switch (wallet.State()) {
    case ReadyToContinue:
        return "CONTINUE";
    case Connecting:
        return "OPENING...";
    case AwaitingSignature:
        return "SIGN IN WALLET";
    case Syncing:
        return "SYNCING...";
    default:
        // Tested inside the default because Error alone does not decide: without a cached session
        // the player starts over and reads the ordinary label.
        if (wallet.State() == Error && wallet.HasCachedWalletSession())
            return "TRY AGAIN";
        return wallet.IsAvailable() ? "CONNECT WALLET" : "SEEKER WALLET";
    }
}

// The states with a step already under way. ReadyToContinue is not among them, as its "CONTINUE"
// has to be pressable.
bool IsBusy(WalletSyncState state)
{
    using enum WalletSyncState;
    return state == Connecting || state == AwaitingSignature || state == Syncing;
}

constexpr ButtonOptions WideButton(PremiumButtonRole role, float fontSize = 28)
{
    return {.FontSize = fontSize, .Shape = PremiumButtonShape::Wide, .Role = role};
}

void CenterWalletActionLabel(const UiButton& button)
{
    UiText& label = PremiumUiFactory::LabelOf(button);
    // At 28 the label may shrink to 20.16; at 24 the share would be 17.28, so the floor of 18
    // holds.
    label.Format.MinSize = std::max(18.0f, 0.72f * label.Format.Size);
    label.Rect().Place(Stretched({20, 6}, {-20, -6}));
}

} // namespace

// The subscription is a member and not tied to the modal being open, so OnWalletChanged has to
// cope with a profile that is out of view.
ProfileModal::ProfileModal(HomeSceneContext& homeScreen)
    : home(homeScreen), wallet(homeScreen.App().Wallet()), editor(homeScreen),
      walletChanges(wallet.Changed.Subscribe([this] { OnWalletChanged(); }))
{}

void ProfileModal::ShowProfile()
{
    home.ShowModal(ModalTitles::Profile);
    // The confirmation hangs beside the modal's panel and not in its content, so clearing the
    // content would leave it standing. The cleanup takes it down when the modal goes.
    home.SetModalCleanup([this] { HideDeleteCloudConfirmation(); });
    BuildProfileContent();
}

void ProfileModal::BuildProfileContent()
{
    const auto edit = [this] { editor.ShowProfileEditor(); };
    RectTransform& content = home.ModalContent();

    home.ClearModalContent();
    ProfileCards::BuildIdentity(content, home.App(), edit);
    ProfileCards::BuildStats(content, home.App());
    PremiumUiFactory::Button("EditProfile", content, "EDIT PROFILE", {{0.2f, 0.115f}, {0.8f, 0.195f}}, edit,
                             {.Accent = home.App().CurrentTheme().Secondary, .FontSize = 36});
    if (wallet.IsLinked())
        BuildLinkedButtons();
    else
        BuildConnectButton();
    home.ApplyModalTemplate();
}

void ProfileModal::BuildConnectButton()
{
    auto& button =
        PremiumUiFactory::WalletButton("ConnectWallet", home.ModalContent(), ConnectLabel(wallet),
                                       {{0.1f, 0.012f}, {0.9f, 0.086f}}, [this] { ConnectWallet().Forget(); });
    // Off while a step is under way, so that a second press cannot start ConnectAsync alongside
    // the first.
    button.Interactable = wallet.IsAvailable() && !IsBusy(wallet.State());
}

void ProfileModal::BuildLinkedButtons()
{
    using enum PremiumButtonRole;
    constexpr Anchors left{{0.08f, 0.014f}, {0.46f, 0.108f}};
    constexpr Anchors centred{{0.24f, 0.014f}, {0.76f, 0.108f}};
    constexpr Anchors right{{0.5f, 0.014f}, {0.92f, 0.108f}};
    RectTransform& content = home.ModalContent();

    // A single button stands in the middle. With a cloud profile there are two, and LOG OUT moves
    // left to make room.
    CenterWalletActionLabel(PremiumUiFactory::Button(
        "DisconnectWallet", content, "LOG OUT", wallet.HasCloudProfile() ? left : centred,
        [this] { DisconnectWallet().Forget(); }, WideButton(Secondary)));
    if (wallet.HasCloudProfile()) {
        CenterWalletActionLabel(PremiumUiFactory::Button(
            "DeleteCloudProfile", content, "DELETE CLOUD", right, [this] { ShowDeleteCloudConfirmation(); },
            WideButton(Danger, 24)));
    }
}

void ProfileModal::RebuildIfInView()
{
    // A rebuild waits while the confirmation is up. CANCEL and a failed deletion call this after
    // hiding it, which catches up on changes skipped in the meantime.
    if (home.IsModalOpen(ModalTitles::Profile) && !deleteCloudConfirmation)
        BuildProfileContent();
}

Task<> ProfileModal::ConnectWallet()
{
    home.App().Audio().PlayUi();
    const bool linked = co_await wallet.ConnectAsync();
    // A failure with a blank error passes without a toast.
    if (!linked && !IsBlank(wallet.LastError()))
        home.ShowToast(WalletErrorLabel(wallet.LastError()));
}

Task<> ProfileModal::DisconnectWallet()
{
    home.App().Audio().PlayUi();
    co_await wallet.DisconnectAsync();
    home.ShowToast("WALLET DISCONNECTED - LOCAL SAVE KEPT");
}

void ProfileModal::ShowDeleteCloudConfirmation()
{
    using enum PremiumButtonRole;
    // The second test keeps a repeated press from laying one confirmation over another, as just
    // one can be remembered and taken down.
    if (!wallet.HasCloudProfile() || deleteCloudConfirmation)
        return;

    // Hung on the panel's parent and stretched, so that it covers the modal itself.
    auto& veil = UiFactory::Image("DeleteCloudConfirmation", *home.ModalPanel().Parent(), Stretch,
                                  {.Tint = {0.08f, 0.1f, 0.15f, 0.82f}});
    deleteCloudConfirmation = veil.Object();

    auto& panel = PremiumUiFactory::PopupPanel("ConfirmationPanel", veil, {{0.1f, 0.31f}, {0.9f, 0.7f}});
    PremiumUiFactory::TitleBanner("TitleBanner", panel, {{0.07f, 0.67f}, {0.93f, 0.88f}});
    PremiumUiFactory::Label("Title", panel, "DELETE CLOUD DATA?", {{0.08f, 0.7f}, {0.92f, 0.88f}},
                            {.Size = 40, .Bold = true, .Style = UiTextStyle::DisplayBrownOutline});
    ModalUi::Line("Explanation", panel,
                  "YOUR ONLINE PROFILE AND SCORES WILL BE REMOVED.\nYOUR LOCAL SAVE STAYS ON THIS DEVICE.",
                  {{0.1f, 0.35f}, {0.9f, 0.67f}}, 25, GameUiSkin::WarmBrown);

    // Hiding comes first: RebuildIfInView does nothing while `deleteCloudConfirmation` is set.
    const auto cancel = [this] {
        HideDeleteCloudConfirmation();
        RebuildIfInView();
    };
    PremiumUiFactory::Button("Cancel", panel, "CANCEL", {{0.08f, 0.09f}, {0.47f, 0.3f}}, cancel, WideButton(Secondary));
    confirmDelete = PremiumUiFactory::Button(
        "ConfirmDelete", panel, "DELETE", {{0.53f, 0.09f}, {0.92f, 0.3f}}, [this] { DeleteCloudProfile().Forget(); },
        WideButton(Danger));
    // CANCEL stays usable during a deletion, so the confirmation can be opened anew while the
    // request still runs. DELETE is then off from the start.
    confirmDelete->Interactable = !deleting;

    PremiumUiMotion::Of(veil).PlayEntrance(28, 0.22f);
}

void ProfileModal::HideDeleteCloudConfirmation()
{
    // Emptied before the object is destroyed, so a second call, for instance from the modal's
    // cleanup, finds nothing to do.
    if (const auto shown = std::exchange(deleteCloudConfirmation, nullptr)) {
        shown->SetActive(false);
        shown->Destroy();
    }
}

Task<> ProfileModal::DeleteCloudProfile()
{
    // Asked again, because the wallet may have changed since the confirmation was opened.
    if (!wallet.HasCloudProfile())
        co_return;

    deleting = true;
    confirmDelete->Interactable = false;
    const bool deleted = co_await wallet.DeleteAccountAsync();
    deleting = false;

    // The confirmation may have been cancelled during the wait; hiding it then does nothing.
    HideDeleteCloudConfirmation();
    if (deleted) {
        home.ShowToast("CLOUD PROFILE DELETED - CONTINUING AS GUEST");
        ShowProfile();
    } else {
        home.ShowToast("CLOUD PROFILE COULD NOT BE DELETED");
        RebuildIfInView();
    }
}

void ProfileModal::OnWalletChanged()
{
    // An error that is reported repeatedly is shown once here. Leaving the Error state forgets it,
    // so the same failure on a later attempt shows again: "X", "X" gives one toast, while "X",
    // Connecting, "X" gives two.
    if (wallet.State() != WalletSyncState::Error) {
        lastShownWalletError.clear();
    } else if (!IsBlank(wallet.LastError()) && wallet.LastError() != lastShownWalletError) {
        lastShownWalletError = wallet.LastError();
        home.ShowToast(WalletErrorLabel(lastShownWalletError));
    }
    // Runs whatever the state is, as the buttons and their labels depend on it.
    RebuildIfInView();
}

} // namespace Vesperloom
