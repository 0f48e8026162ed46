#pragma once

#include "Presentation/Toolkit/Popup.h"

namespace Vesperloom {

class AppBootstrapper;
class HudToast;

/// The settings and the ways out of a paused run, with the question that guards the way home.
class PauseOverlay {
public:
    struct Actions {
        std::function<void()> Resume;
        std::function<void()> Restart;
        std::function<void()> GoHome;
    };

    PauseOverlay(AppBootstrapper& bootstrap, RectTransform& overlayRoot, HudToast& hudToast, const Actions& actions);

    void Show() { menu.Show(42, 0.28f); }
    void Hide();

    bool IsConfirmingHome() const { return quitConfirmation.IsOpen(); }
    void CancelHomeConfirmation();

private:
    void BuildMenu(const Actions& actions);
    void BuildQuitConfirmation(const Actions& actions);
    void RequestHomeFromPause();
    void CycleThemeFromPause();

    AppBootstrapper& app;
    HudToast& toast;
    Popup& menu;
    Popup& quitConfirmation;
};

} // namespace Vesperloom
