/*
 * Assembles the game screen and passes events from the run and the player's progress on to its
 * parts. Build creates the parts, and the two Listen methods then subscribe handlers that use
 * them. Buttons and the back key mostly change only the session; the pause overlay follows from
 * the state change that the session reports, so it also appears when something other than the
 * player pauses the run.
 */
#include "Presentation/Game/GameHudController.h"

#include "Core/SceneNames.h"
#include "Engine/Engine.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/GameTime.h"
#include "Engine/Scene/SceneManager.h"
#include "Gameplay/GameSessionController.h"
#include "Gameplay/MergeFeedbackController.h"
#include "Infrastructure/AudioService.h"
#include "Meta/AchievementService.h"
#include "Meta/CollectionService.h"
#include "Meta/DailyChallengeService.h"
#include "Meta/MissionService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Game/HudEffects.h"
#include "Presentation/Game/HudToast.h"
#include "Presentation/Toolkit/AndroidSafeAreaFitter.h"
#include "Presentation/Toolkit/EditableUiTemplateBinding.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

void GameHudController::Awake()
{
    // Must come first: the handlers use the overlays without checking that they exist, and one
    // subscription copies the effects pointer as it stands.
    Build();
    ListenToRun();
    ListenToProgress();
}

void GameHudController::Update()
{
    if (Engine::Input().BackPressedThisFrame())
        OnBackPressed();
}

void GameHudController::Build()
{
    auto& root = UiFactory::Rect("GeneratedHUD", Rect());
    auto& safeArea = UiFactory::Rect("AndroidSafeArea", root);
    safeArea.Object().AddComponent<AndroidSafeAreaFitter>();
    auto& overlayRoot = UiFactory::Rect("Overlays", root);
    // Made before the boosters and the pause overlay, since both take it by reference.
    toast = &HudToast::Build(overlayRoot);

    auto& topBand = UiFactory::Rect("TopHUD", safeArea, {{0, 1}, {1, 1}, {36, -232}, {-36, -28}});
    readouts.emplace(session, app, topBand, safeArea);
    PremiumUiFactory::IconButton("Pause", topBand, PremiumIconKind::Settings, {{1, 1}, Square(136), {-78, -86}},
                                 [this] { Pause(); });
    boosters.emplace(session, app, safeArea, *toast);
    effects = &overlayRoot.Object().AddComponent<HudEffects>(app.PieceCatalog(), session.Score(), safeArea);

    const auto restart = [this] { Restart(); };
    const auto goHome = [this] { GoHome(); };
    pauseOverlay.emplace(app, overlayRoot, *toast, PauseOverlay::Actions{[this] { Resume(); }, restart, goHome});
    gameOverOverlay.emplace(app, overlayRoot, restart, goHome);
    missionsOverlay.emplace(session, app, safeArea, overlayRoot);
    tutorialOverlay.emplace(session, app, overlayRoot);
    evolutionGuide.emplace(session, app, safeArea, overlayRoot);

    // Applied once all the parts above are in the tree, so that it can reach each of them.
    EditableUiTemplateBinding::Apply(root, "Game/Main");
}

void GameHudController::ListenToRun()
{
    listening +=
        session.RunStarted.Subscribe([this](const RunRequest& request, const std::string&) { OnRunStarted(request); });
    listening += session.StateMachine().Changed.Subscribe([this](RunState state) { OnStateChanged(state); });
    listening += session.RunEnded.Subscribe([this](const RunResult& result) { gameOverOverlay->Show(result); });
    listening += session.Danger().ProgressChanged.Subscribe([this](float progress) {
        effects->OnDangerChanged(progress);
        boosters->OfferHint(progress, tutorialOverlay->IsOpen());
    });
    listening += feedback.FeedbackPlayed.Subscribe([this](const MergeAward& award) {
        readouts->PunchScore();
        effects->OnFeedbackPlayed(award);
    });
}

void GameHudController::ListenToProgress()
{
    // Binds the present value of the pointer, whereas the lambdas here read their members when the
    // event comes.
    listening += app.Collection().PieceDiscovered.Subscribe(std::bind_front(&HudEffects::OnPieceDiscovered, effects));
    listening += app.Missions().Completed.Subscribe([this](const MissionProgress& mission) {
        toast->ShowToast(fmt::format("MISSION COMPLETE - +{} COINS", mission.Definition.RewardCoins));
    });
    listening += app.Achievements().AchievementCompleted.Subscribe(
        [this](const std::string&) { toast->ShowToast("GLOBAL GOAL READY TO CLAIM"); });
    listening +=
        app.Daily().Completed.Subscribe([this] { toast->ShowToast("DAILY CHALLENGE COMPLETE - REWARD READY"); });
}

// Exactly one thing happens for each press, and the order decides which. The home confirmation
// comes before the Paused test, which would otherwise resume the run behind the question. The
// guide comes before the state tests because it stops time without pausing: with it open, the last
// branch would pause the run instead of closing it.
void GameHudController::OnBackPressed()
{
    if (tutorialOverlay->IsOpen())
        tutorialOverlay->CompleteTutorial();
    else if (pauseOverlay->IsConfirmingHome())
        pauseOverlay->CancelHomeConfirmation();
    else if (missionsOverlay->IsOpen())
        missionsOverlay->Close();
    else if (evolutionGuide->IsOpen())
        evolutionGuide->Close();
    else if (session.State() == RunState::GameOver)
        GoHome();
    else if (session.State() == RunState::Paused)
        Resume();
    else
        Pause();
}

void GameHudController::OnRunStarted(const RunRequest& request)
{
    // A restart can leave cards and overlays of the previous run on screen.
    ClearPlayfield();
    // Notes the best score and the coins that the result of this run will be measured against.
    gameOverOverlay->OnRunStarted();
    if (request.Mode == RunMode::Classic && !app.Save().TutorialCompleted)
        tutorialOverlay->ShowTutorial();
}

void GameHudController::OnStateChanged(RunState state)
{
    // Here and not in Pause, because the system also pauses the run, and Resume must not let it run on behind an
    // overlay.
    if (state == RunState::Paused || state == RunState::GameOver)
        ClearPlayfield();

    // A pause during the tutorial lands in the else branch, so the pause overlay does not cover
    // the tutorial. Every other state hides it too, which is how it goes away on resuming.
    if (state == RunState::Paused && !tutorialOverlay->IsOpen())
        pauseOverlay->Show();
    else
        pauseOverlay->Hide();
}

// Uses the silent way to close, which also works on overlays that are not open, so it can be
// called in any state.
void GameHudController::ClearPlayfield()
{
    effects->HideCards();
    missionsOverlay->CloseImmediate();
    evolutionGuide->CloseImmediate();
}

// Does nothing during the tutorial, so the pause button cannot interrupt it.
void GameHudController::Pause()
{
    if (tutorialOverlay->IsOpen())
        return;
    app.Audio().PlayUi();
    session.Pause();
}

void GameHudController::Resume()
{
    app.Audio().PlayUi();
    session.Resume();
}

void GameHudController::Restart()
{
    app.Audio().PlayUi();
    session.Restart();
}

void GameHudController::GoHome()
{
    // The time scale belongs to the engine and not to the scene. Leaving from a paused run would
    // otherwise take the stopped time along to the home scene.
    Engine::Time().SetScale(1);
    app.Audio().PlayUi();
    Engine::Scenes().Load(SceneNames::Home);
}

} // namespace Vesperloom
