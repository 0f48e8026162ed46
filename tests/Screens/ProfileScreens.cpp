/*
 * Takes one game through the states of the profile dialog, from a wallet that is not linked to a
 * deleted cloud profile. The second test shows the same dialog for a new player without a backend.
 */
#include "Meta/WalletSyncService.h"
#include "Screens/Screens.h"
#include "Screens/WellPlayedSave.h"
#include "Support/TestBackend.h"

namespace Vesperloom {

TEST_P(Screens, Profile)
{
    TestBackend backend;
    TestGame game({.scene = SceneNames::Home, .save = WellPlayedSave, .screen = GetParam(), .rigs = {&backend}});
    const auto tapAndCapture = [&](std::string_view path, std::string_view state) {
        game.Tap(path);
        game.WaitForNetwork();
        game.Run(0.5);
        Capture(game, state);
    };

    game.Run(0.5);
    tapAndCapture("Profile", "profile");
    tapAndCapture("EditProfile", "profile-editor");
    game.Tap("SaveProfile");
    tapAndCapture("ConnectWallet", "profile-linked");

    // There is an address to name only once the wallet is connected. The restart comes before the
    // picture that has to show the name.
    backend.NameWallet(game.App().Wallet().WalletAddress(), "keeperofthemoonlitgarden.skr");
    game.Restart();
    tapAndCapture("Profile", "profile-domain");
    tapAndCapture("DeleteCloudProfile", "profile-delete");
    tapAndCapture("ConfirmDelete", "profile-deleted");
}

TEST_P(Screens, ProfileOfANewOfflinePlayer)
{
    TestGame game({.scene = SceneNames::Home, .screen = GetParam()});
    game.Tap("Profile");
    game.Run(0.5);
    Capture(game, "profile-new");
}

} // namespace Vesperloom
