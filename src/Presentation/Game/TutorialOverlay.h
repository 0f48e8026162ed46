#pragma once

#include "Presentation/Toolkit/Popup.h"

namespace Vesperloom {

class AppBootstrapper;
class CreaturePortrait;
class GameSessionController;

/// The pages that teach a new player the game. The run stays paused behind them.
class TutorialOverlay {
public:
    TutorialOverlay(GameSessionController& gameSession, AppBootstrapper& bootstrap, RectTransform& overlayRoot);

    bool IsOpen() const { return popup.IsOpen(); }
    void ShowTutorial();

    /// For good, from whichever page.
    void CompleteTutorial();

private:
    void AdvanceTutorial();
    void DrawPage();

    GameSessionController& session;
    AppBootstrapper& app;
    Popup& popup;
    CreaturePortrait* tutorialCreature = nullptr;
    UiText* tutorialDescription = nullptr;
    UiText* tutorialStep = nullptr;
    UiText* tutorialNextLabel = nullptr;
    std::size_t tutorialPage = 0;
};

} // namespace Vesperloom
