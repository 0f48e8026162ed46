/*
 * Runs the turns of a game. StartRun resets the helpers and opens the first turn; OnPieceDropped
 * then counts each drop and starts a routine that waits out the cooldown. The routine hands out
 * the next creature or, once the drops are used up, waits for the pile to settle and ends the run.
 * The state machine guards these steps: Pause saves the state for Resume, and TriggerGameOver does
 * nothing when the run is already over. Initialize has to come before all of this.
 */
#include "Gameplay/GameSessionController.h"

#include "Base/Strings.h"
#include "Core/DeterministicRandomSource.h"
#include "Core/EconomyBalanceMath.h"
#include "Engine/Engine.h"

namespace Vesperloom {

namespace {

constexpr float FastestSettledSpeed = 0.35f;
constexpr float StillSecondsToSettle = 0.7f;
// A pile that never comes to rest cannot hold the run open longer than this.
constexpr float LongestSettleSeconds = 8;

} // namespace

void GameSessionController::Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance,
                                       const EconomyConfigSO& economyConfig, GameplayEventBus& events,
                                       PieceFactory& pieceFactory, MergeResolver& mergeResolver,
                                       ScoreSystem& scoreSystem, DropController& dropController,
                                       DangerLineController& dangerController, BoosterController& boosterController,
                                       NextPieceQueue& pieceQueue)
{
    catalog = &pieceCatalog;
    balance = &gameBalance;
    economy = &economyConfig;
    eventBus = &events;
    factory = &pieceFactory;
    resolver = &mergeResolver;
    score = &scoreSystem;
    drop = &dropController;
    danger = &dangerController;
    boosters = &boosterController;
    queue = &pieceQueue;
    // This links two helpers that do not call each other: a merge in the resolver holds back the
    // danger timer.
    onMerge = resolver->MergeResolved.Subscribe([this](int) { danger->NotifyMergeResolved(); });
}

int GameSessionController::DropsRemaining() const
{
    // The -1 for no limit never equals the 0 that ends a run in AwaitNextTurn. A limit of 30 with
    // 12 drops made gives 18.
    return request.MaxDrops <= 0 ? -1 : std::max(0, request.MaxDrops - dropSequence);
}

void GameSessionController::StartRun(RunRequest runRequest)
{
    // A routine left from the previous run would otherwise hand out a creature or end the new run.
    nextDropRoutine.Stop();
    // The previous run may have been left paused, with the scale at 0.
    Engine::Time().SetScale(1);
    request = runRequest;
    runId = NewGuid();
    runStartedAt = Engine::Time().UnscaledNow();
    dropSequence = 0;
    stateMachine.Set(RunState::Preparing);

    boosters->CancelRemoveSelection();
    resolver->ClearPending();
    danger->ResetDanger();
    factory->BeginRun(runId);
    score->BeginRun(runId, request.Mode);
    queue->Initialize(*catalog, std::make_unique<DeterministicRandomSource>(request.Seed), balance->MaxSpawnLevel,
                      balance->MaxSameDropStreak, request.GoldenChance);
    // This takes the first creature, so the factory and the queue have to be set up for the new
    // run before it.
    drop->BeginRun();
    stateMachine.Set(RunState::Aiming);

    // Announced last, so that listeners find a creature held and the state at Aiming.
    eventBus->Publish({.Type = GameplayStatType::RunStarted, .RunId = runId, .PieceId = RunModeName(request.Mode)});
    RunStarted.Raise(request, runId);
    DropProgressChanged.Raise(0, request.MaxDrops);
}

void GameSessionController::Restart()
{
    const int seed = Engine::Device().TickCount();
    if (request.Mode == RunMode::Daily)
        StartRun(request);
    else if (request.Mode == RunMode::DropLimit)
        StartRun(RunRequest::DropLimit(seed, request.MaxDrops, request.GoldenChance));
    else
        StartRun(RunRequest::Classic(seed, request.GoldenChance));
}

void GameSessionController::OnPieceDropped()
{
    if (State() == RunState::GameOver)
        return;
    // Raised before use, so the first drop is number 1.
    score->BeginDrop(++dropSequence);
    DropProgressChanged.Raise(dropSequence, request.MaxDrops);
    stateMachine.Set(RunState::Dropping);
    nextDropRoutine.Stop();
    nextDropRoutine = StartRoutine(AwaitNextTurn());
}

void GameSessionController::Pause()
{
    // A second pause would overwrite the saved state with Paused, and Resume could then never
    // leave it.
    if (State() == RunState::Paused || State() == RunState::GameOver)
        return;
    stateBeforePause = State();
    stateMachine.Set(RunState::Paused);
    Engine::Time().SetScale(0);
}

void GameSessionController::Resume()
{
    if (State() != RunState::Paused)
        return;
    Engine::Time().SetScale(1);
    stateMachine.Set(stateBeforePause);
}

void GameSessionController::TriggerGameOver()
{
    if (State() == RunState::GameOver)
        return;
    nextDropRoutine.Stop();
    drop->CancelHeld();
    boosters->CancelRemoveSelection();
    stateMachine.Set(RunState::GameOver);
    factory->SetSimulation(false);
    // A pair that touched in the last step would otherwise score after the result has been reported.
    resolver->ClearPending();

    const RunResult result = MakeResult();
    eventBus->Publish({.Type = GameplayStatType::RunCompleted,
                       .RunId = runId,
                       .PieceId = RunModeName(result.Mode),
                       .Amount = result.MergeCount,
                       .Level = result.HighestLevel,
                       .Score = result.Score,
                       .Combo = result.BestCombo,
                       .DurationSeconds = result.DurationSeconds,
                       .MergeCount = result.MergeCount,
                       .AwakeningCount = result.AwakeningCount,
                       .DropCount = result.DropCount,
                       .RunMode = result.Mode});
    RunEnded.Raise(result);
}

MergePiece& GameSessionController::DebugSpawn(int level, float x, float y, Vec2 velocity)
{
    return factory->SpawnMerged(level, {x, y}, velocity);
}

void GameSessionController::OnDestroy()
{
    // The time scale belongs to the engine and outlives this controller, so one destroyed during a
    // pause would leave the game frozen.
    Engine::Time().SetScale(1);
}

Routine GameSessionController::AwaitNextTurn()
{
    co_yield Wait::Seconds(balance->DropCooldown);
    // The cooldown can run out in the very frame of a pause.
    while (resolver->IsInputLocked() || State() == RunState::Paused)
        co_yield Wait::NextFrame();

    // Both a run without a limit, at -1, and one with drops left go on here.
    if (DropsRemaining() != 0) {
        // The creature is held before the state allows aiming.
        drop->PrepareNext();
        stateMachine.Set(RunState::Aiming);
        co_return;
    }
    stateMachine.Set(RunState::Resolving);
    // The danger line stays a way to lose during this wait; the state check in TriggerGameOver
    // keeps the result from being reported twice.
    co_yield AwaitSettledPile();
    TriggerGameOver();
}

Routine GameSessionController::AwaitSettledPile()
{
    float still = 0;
    float elapsed = 0;
    // The wait ends after 0.7 seconds of unbroken stillness or 8 seconds in all, but not during a
    // pause, or the run would end behind it.
    while ((still < StillSecondsToSettle && elapsed < LongestSettleSeconds) || State() == RunState::Paused) {
        co_yield Wait::PhysicsStep();
        elapsed += GameTime::FixedDelta;
        // A single moving step starts the count again from 0.
        still = IsPileStill() ? still + GameTime::FixedDelta : 0;
    }
}

bool GameSessionController::IsPileStill() const
{
    // The held creature is left out, since it is not part of the pile.
    const auto moves = [](const MergePiece* piece) {
        return !piece->IsHeld() && piece->Body().Velocity().Length() > FastestSettledSpeed;
    };
    // A locked resolver or a waiting merge counts as movement, because it can still change the
    // pile and the score.
    return !resolver->IsInputLocked() && !resolver->HasPendingMerges() &&
           std::ranges::none_of(factory->ActivePieces(), moves);
}

RunResult GameSessionController::MakeResult() const
{
    // The duration is taken from the unscaled clock, so paused time counts too. It is rounded to
    // whole seconds and is at least 1: a run of 0.3 seconds reports 1.
    return {.RunId = runId,
            .Mode = request.Mode,
            .Score = score->Score(),
            .HighestLevel = score->HighestLevel(),
            .MergeCount = score->MergeCount(),
            .AwakeningCount = score->AwakeningCount(),
            .DropCount = dropSequence,
            .BestCombo = score->BestCombo(),
            .EarnedCoins = EconomyBalanceMath::CalculateRunCoins(economy, score->Score()),
            .DurationSeconds = std::max(1, RoundToEven(Engine::Time().UnscaledNow() - runStartedAt))};
}

} // namespace Vesperloom
