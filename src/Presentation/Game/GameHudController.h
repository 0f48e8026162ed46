#pragma once

#include "Base/Event.h"
#include "Engine/Ui/UiElement.h"
#include "Presentation/Game/EvolutionGuideController.h"
#include "Presentation/Game/GameOverOverlay.h"
#include "Presentation/Game/HudBoosters.h"
#include "Presentation/Game/HudReadouts.h"
#include "Presentation/Game/MissionsOverlay.h"
#include "Presentation/Game/PauseOverlay.h"
#include "Presentation/Game/TutorialOverlay.h"

namespace Vesperloom {

class HudEffects;
class MergeFeedbackController;

/// The frame of the game screen, on its canvas. It builds the HUD's parts, decides which overlay the state of the run
/// calls for, and owns the back key. The layout template "Game/Main" has the last word on where things are.
class GameHudController : public UiElement {
public:
    GameHudController(GameSessionController& gameSession, AppBootstrapper& bootstrap,
                      MergeFeedbackController& feedbackController)
        : session(gameSession), app(bootstrap), feedback(feedbackController)
    {}

private:
    void Awake() override;
    void Update() override;

    void Build();
    void ListenToRun();
    void ListenToProgress();

    void OnBackPressed();
    void OnRunStarted(const RunRequest& request);
    void OnStateChanged(RunState state);
    void ClearPlayfield();

    void Pause();
    void Resume();
    void Restart();
    void GoHome();

    GameSessionController& session;
    AppBootstrapper& app;
    MergeFeedbackController& feedback;

    HudToast* toast = nullptr;
    HudEffects* effects = nullptr;
    std::optional<HudReadouts> readouts;
    std::optional<HudBoosters> boosters;
    std::optional<PauseOverlay> pauseOverlay;
    std::optional<GameOverOverlay> gameOverOverlay;
    std::optional<MissionsOverlay> missionsOverlay;
    std::optional<TutorialOverlay> tutorialOverlay;
    std::optional<EvolutionGuideController> evolutionGuide;
    Subscriptions listening;
};

} // namespace Vesperloom
