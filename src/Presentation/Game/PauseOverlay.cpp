/*
 * Builds the pause menu and the question asked before going home as two popups, and wires their
 * buttons. Resume, Restart and Leave run the callbacks the owner supplied, while Home only opens
 * the question and Stay closes it again. The menu's settings part also gets a callback that equips
 * the next unlocked world, saves the choice, asks for a wallet sync and reports the result through
 * the toast.
 */
#include "Presentation/Game/PauseOverlay.h"

#include "Base/Strings.h"
#include "Infrastructure/AudioService.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Game/HudToast.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/SettingsPanelBuilder.h"

namespace Vesperloom {

namespace {

using PremiumUiFactory::Button;

/// The first unlocked world after the equipped one, going round. None when the round comes back to the equipped one
/// first, or finds no unlocked world at all.
const ThemeDefinitionSO* NextUnlockedTheme(const ThemeCatalogSO& catalog, const SaveData& save)
{
    const auto& themes = catalog.Themes();
    const auto isEquipped = [&save](const auto& theme) { return theme && theme->Id == save.EquippedThemeId; };
    const auto equipped = std::ranges::find_if(themes, isEquipped);
    // An equipped id that is not in the catalogue counts as position 0, so the search starts at
    // index 1 and tries index 0 last.
    const std::size_t current = equipped == themes.end() ? 0 : equipped - themes.begin();

    // The count runs up to and including the size, so the last step lands on the starting world
    // itself. With three worlds and the last one equipped, the order is 0, 1, 2.
    for (std::size_t step = 1; step <= themes.size(); ++step) {
        const auto& candidate = themes[(current + step) % themes.size()];
        // Empty catalogue entries are skipped. Reaching the equipped world means that no other one
        // is unlocked, which the caller learns from the null.
        if (candidate && std::ranges::count(save.UnlockedThemeIds, candidate->Id) > 0)
            return isEquipped(candidate) ? nullptr : candidate.get();
    }
    return nullptr;
}

} // namespace

// Both popups are held as references, so they have to be built in the initializer list. Their
// contents follow in the body, once both panels exist.
PauseOverlay::PauseOverlay(AppBootstrapper& bootstrap, RectTransform& overlayRoot, HudToast& hudToast,
                           const Actions& actions)
    : app(bootstrap), toast(hudToast), menu(Popup::Build("PauseOverlay", overlayRoot,
                                                         {.Dim = {0.1f, 0.12f, 0.18f, 0.7f},
                                                          .PanelName = "PausePanel",
                                                          .Panel = {{0.08f, 0.07f}, {0.92f, 0.93f}},
                                                          .Banner = {{0.14f, 0.88f}, {0.86f, 1.01f}},
                                                          .Title = "SETTINGS",
                                                          .TitleSize = 48})),
      quitConfirmation(Popup::Build("QuitConfirmationOverlay", overlayRoot,
                                    {.Dim = {0.08f, 0.1f, 0.16f, 0.82f},
                                     .PanelName = "QuitConfirmationPanel",
                                     .Panel = {{0.09f, 0.3f}, {0.91f, 0.7f}},
                                     .Banner = {{0.13f, 0.78f}, {0.87f, 1.03f}},
                                     .Title = "LEAVE THE RUN?",
                                     .TitleSize = 44,
                                     .TitlePlace = {{0.1f, 0.18f}, {0.9f, 0.91f}}}))
{
    BuildMenu(actions);
    BuildQuitConfirmation(actions);
}

void PauseOverlay::BuildMenu(const Actions& actions)
{
    RectTransform& panel = menu.Panel();
    const auto cycleTheme = [this] { CycleThemeFromPause(); };
    SettingsPanelBuilder::Build(panel, app, cycleTheme, 0.73f, 0.47f, 0.56f);

    const ThemeDefinitionSO& theme = app.CurrentTheme();
    // The owner's callback goes straight to the button. Nothing here closes the menu on a press;
    // that takes a call to Hide.
    Button("Resume", panel, "RESUME", {{0.12f, 0.28f}, {0.88f, 0.37f}}, actions.Resume,
           {.Accent = theme.Primary, .Primary = true, .FontSize = 38});
    Button("Restart", panel, "RESTART", {{0.12f, 0.16f}, {0.88f, 0.25f}}, actions.Restart,
           {.Accent = GameUiSkin::Gold, .FontSize = 36});
    // Does not leave yet: it opens the question, and only the Leave button there runs GoHome.
    Button("Home", panel, "HOME", {{0.12f, 0.04f}, {0.88f, 0.13f}}, [this] { RequestHomeFromPause(); },
           {.Accent = theme.Secondary, .FontSize = 36});
}

void PauseOverlay::BuildQuitConfirmation(const Actions& actions)
{
    RectTransform& panel = quitConfirmation.Panel();
    PremiumUiFactory::Label("Message", panel, "YOUR CURRENT RUN WILL END.\nDO YOU REALLY WANT TO GO HOME?",
                            {{0.1f, 0.42f}, {0.9f, 0.72f}}, {.Size = 29, .Tint = GameUiSkin::WarmBrown, .Bold = true});
    Button("Stay", panel, "STAY", {{0.08f, 0.1f}, {0.47f, 0.34f}}, [this] { CancelHomeConfirmation(); },
           {.Accent = app.CurrentTheme().Primary, .Primary = true, .FontSize = 34});
    Button("Leave", panel, "LEAVE", {{0.53f, 0.1f}, {0.92f, 0.34f}}, actions.GoHome,
           {.FontSize = 34, .Shape = PremiumButtonShape::Wide, .Role = PremiumButtonRole::Danger});
}

// Closes the question too, so that it cannot stay on screen after the menu has gone.
void PauseOverlay::Hide()
{
    menu.Hide();
    quitConfirmation.Hide();
}

void PauseOverlay::RequestHomeFromPause()
{
    app.Audio().PlayUi();
    // The menu stays open meanwhile, so that Stay leads back to it.
    quitConfirmation.Show(34, 0.24f);
}

void PauseOverlay::CancelHomeConfirmation()
{
    app.Audio().PlayUi();
    quitConfirmation.Hide();
}

void PauseOverlay::CycleThemeFromPause()
{
    // With no worlds at all there is nothing to cycle and nothing to announce, so the press has no
    // effect.
    if (app.ThemeCatalog().Themes().empty())
        return;
    const ThemeDefinitionSO* next = NextUnlockedTheme(app.ThemeCatalog(), app.Save());
    // Reached whenever no other world is unlocked. The save stays as it was.
    if (!next) {
        toast.ShowToast("MOONLIGHT UNLOCKS ON DAY 7");
        return;
    }
    // The new id has to be in the save before Persist writes it. The running scene is not redrawn
    // here, which is why the message speaks of the next run.
    app.Save().EquippedThemeId = next->Id;
    app.Persist();
    app.Wallet().RequestSync();
    toast.ShowToast(ToUpper(next->DisplayName) + " APPLIES NEXT RUN");
}

} // namespace Vesperloom
