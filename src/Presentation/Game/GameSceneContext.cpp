/*
 * Assembles a run from its parts and ties its events to the services. Awake copies the balance,
 * bends the copy to the pending request, builds the gameplay components, then the world view, and
 * subscribes before it adds the HUD. Start then sets the run going, when the listeners are in
 * place. The components read one shared runtimeBalance, and the drop controller and the session
 * share one queue, so both members must live as long as the components do.
 */
#include "Presentation/Game/GameSceneContext.h"

#include "Core/AnalyticsContracts.h"
#include "Engine/Engine.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Gameplay/GameSessionController.h"
#include "Gameplay/MergeFeedbackController.h"
#include "Infrastructure/AndroidLifecycleHandler.h"
#include "Infrastructure/AudioService.h"
#include "Meta/CurrencyService.h"
#include "Meta/MissionService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Game/GameHudController.h"
#include "Presentation/Game/GameWorldView.h"
#include "Presentation/Toolkit/UiFactory.h"

namespace Vesperloom {

// Changes the target in place, and the factors multiply, so give it a fresh copy: a second call
// would compound them. Modifiers stack in the same way. Heavy and light gravity together come to
// 1.18 * 0.84, about 0.99 of the normal scale.
void GameSceneContext::ApplyRunVariant(GameBalanceSO& target, const RunRequest& request)
{
    if (request.Arena == ArenaVariant::CrystalTower) {
        constexpr float lift = 0.3f;
        target.InnerHalfWidth = 3;
        target.SpawnY = 5.8f;
        // The danger line, floor and rim rise by the same amount, which keeps the distances
        // between them. The spawn height is set outright and takes no lift.
        target.DangerLineY += lift;
        target.FloorY += lift;
        target.WallTopY += lift;
    }
    if (HasModifier(request.Modifiers, DailyModifier::HeavyGravity))
        target.GravityScale *= 1.18f;
    if (HasModifier(request.Modifiers, DailyModifier::LightGravity))
        target.GravityScale *= 0.84f;
    if (HasModifier(request.Modifiers, DailyModifier::RapidDrops))
        target.DropCooldown *= 0.72f;
    // This can lower the limit but not raise it: 5 becomes 3, while 2 stays 2.
    if (HasModifier(request.Modifiers, DailyModifier::SmallDropPool))
        target.MaxSpawnLevel = std::min(target.MaxSpawnLevel, 3);
}

void GameSceneContext::Awake()
{
    app = &AppBootstrapper::EnsureRuntime();
    // Leaving here keeps session null, which is what Start and the callers of Session() test for.
    if (!app->IsInitialized())
        return;

    // A copy, so that the variant's changes stay with this scene and do not reach the balance that
    // the app holds.
    runtimeBalance = app->GameBalance();
    ApplyRunVariant(runtimeBalance, app->PendingRunRequest());

    GameObject& world = Engine::Scenes().Root().FindOrCreate("World");
    // The run comes before the view, which needs the session's drop and danger controllers.
    BuildRun(world);
    world.AddComponent<GameWorldView>().Initialize(app->CurrentTheme(), runtimeBalance, session->Drop(),
                                                   session->Danger(), app->PendingRunRequest());

    // Ahead of the HUD, which shows the missions that the first draws and the coins that the second grants.
    listening += session->RunStarted.Subscribe(std::bind_front(&GameSceneContext::OnRunStarted, this));
    listening += session->RunEnded.Subscribe(std::bind_front(&GameSceneContext::OnRunEnded, this));

    GameObject& screenCanvas = Engine::Scenes().Root().FindOrCreate("ScreenCanvas");
    UiFactory::EnsureCanvas(screenCanvas);
    screenCanvas.AddComponent<GameHudController>(*session, *app, *feedback);

    listening += app->Lifecycle().PauseChanged.Subscribe([this](bool paused) { OnApplicationPauseChanged(paused); });
}

void GameSceneContext::Start()
{
    if (session)
        session->StartRun(app->PendingRunRequest());
}

void GameSceneContext::BuildRun(GameObject& world)
{
    // The components are all added before the first is initialized, because they refer to each
    // other in a circle: the factory takes the resolver, and the resolver takes the factory.
    session = &Object().AddComponent<GameSessionController>();
    auto& factory = Object().AddComponent<PieceFactory>();
    auto& resolver = Object().AddComponent<MergeResolver>();
    auto& score = Object().AddComponent<ScoreSystem>();
    auto& drop = Object().AddComponent<DropController>();
    auto& danger = Object().AddComponent<DangerLineController>();
    auto& boosters = Object().AddComponent<BoosterController>();
    feedback = &Object().AddComponent<MergeFeedbackController>();

    const auto mayAim = [this] { return session->CanAim(); };
    // The variable boosters is itself a reference, so the capture is bound to the component and
    // stays valid after BuildRun returns. The other callbacks capture this and read session when
    // they are called.
    const auto inputBlocked = [&boosters] { return boosters.IsSelectingRemove(); };
    const auto dropped = [this] {
        app->Audio().PlayDrop();
        session->OnPieceDropped();
    };
    const auto mayUseBooster = [this] { return session->CanUseBooster(); };
    const auto spendRemove = [this] { return TrackBooster(app->Currency().TrySpendRemoveCharge(), "remove"); };
    const auto spendReroll = [this] { return TrackBooster(app->Currency().TrySpendRerollCharge(), "reroll"); };
    // Danger counts in any state but these two, so a paused run cannot be lost.
    const auto dangerEnabled = [this] {
        return session->State() != RunState::GameOver && session->State() != RunState::Paused;
    };

    Camera& camera = *Camera::Main();
    const PieceCatalogSO& catalog = app->PieceCatalog();
    const auto material = Engine::Resources().Load<PhysicsMaterial>("Vesperloom/PiecePhysics");
    feedback->Initialize(camera, world.FindOrCreate("VfxPoolRoot"), app->Feedback(), &app->Audio(), &app->Haptics());
    factory.Initialize(catalog, runtimeBalance, world.FindOrCreate("PiecesRoot"), material, resolver, app->Events(),
                       &app->Audio(), app->CurrentCreatureSkin());
    score.Initialize(catalog, runtimeBalance, app->Events());
    resolver.Initialize(catalog, runtimeBalance, factory, score, *feedback);
    drop.Initialize(camera, factory, runtimeBalance, queue, mayAim, inputBlocked, dropped);
    boosters.Initialize(camera, factory, drop, mayUseBooster, spendRemove, spendReroll, *feedback);
    danger.Initialize(factory, runtimeBalance, dangerEnabled, [this] { session->TriggerGameOver(); });
    session->Initialize(catalog, runtimeBalance, app->Economy(), app->Events(), factory, resolver, score, drop, danger,
                        boosters, queue);
}

// Passes the outcome of the spending through unchanged, so that it can wrap the call: the booster
// controller still learns whether a charge was taken, and a refused one is not reported as used.
bool GameSceneContext::TrackBooster(bool spent, const std::string& boosterId)
{
    if (spent)
        app->Analytics().TrackBoosterUsed(boosterId);
    return spent;
}

void GameSceneContext::OnRunStarted(const RunRequest& request, const std::string& runId)
{
    app->Missions().BeginRun(runId, request.Seed, app->Save().HighestDiscoveredLevel(app->PieceCatalog()));
}

void GameSceneContext::OnRunEnded(const RunResult& result)
{
    // The coins go in before the save is written, so that the saved state includes them.
    app->Rewards().Apply(RewardGrant::Coins(result.EarnedCoins), 1, RewardSource::Run);
    app->Persist();
}

void GameSceneContext::OnApplicationPauseChanged(bool paused)
{
    // Coming back resumes nothing: the player does that when ready.
    if (paused)
        session->Pause();
}

} // namespace Vesperloom
