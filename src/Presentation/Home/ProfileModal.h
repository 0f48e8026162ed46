#pragma once

#include "Base/Event.h"
#include "Base/Handle.h"
#include "Base/Task.h"
#include "Presentation/Home/ProfileEditorModal.h"

namespace Vesperloom {

class GameObject;
class HomeSceneContext;
class UiButton;
class WalletSyncService;

/// "PLAYER PROFILE": who the player is, their statistics, and the wallet's actions. Open or not, it toasts wallet
/// errors.
///
/// A wallet operation that outlasts the home screen is finished by the wallet service alone.
class ProfileModal : public TaskOwner {
public:
    explicit ProfileModal(HomeSceneContext& homeScreen);

    void ShowProfile();

private:
    void BuildProfileContent();
    void BuildConnectButton();
    void BuildLinkedButtons();
    void RebuildIfInView();

    Task<> ConnectWallet();
    Task<> DisconnectWallet();
    void ShowDeleteCloudConfirmation();
    void HideDeleteCloudConfirmation();
    Task<> DeleteCloudProfile();
    void OnWalletChanged();

    HomeSceneContext& home;
    WalletSyncService& wallet;
    ProfileEditorModal editor;

    std::string lastShownWalletError;
    Handle<GameObject> deleteCloudConfirmation;
    Handle<UiButton> confirmDelete;
    /// It stays set when the confirmation is closed early, so that reopening that cannot start a second deletion.
    bool deleting = false;
    Subscription walletChanges;
};

} // namespace Vesperloom
