#pragma once

#include "Core/EconomyConfigSO.h"
#include "Gameplay/BoosterController.h"
#include "Gameplay/DangerLineController.h"
#include "Gameplay/DropController.h"
#include "Gameplay/MergeResolver.h"
#include "Gameplay/PieceFactory.h"
#include "Gameplay/ScoreSystem.h"

namespace Vesperloom {

/// Conducts a run from its start to game over: paces the drops, pauses, restarts, and reports the result.
class GameSessionController : public Component {
public:
    /// With the run's id.
    Event<RunRequest, std::string> RunStarted;
    /// After everyone on the event bus has heard of the end.
    Event<RunResult> RunEnded;
    /// The drops made, and the limit or 0.
    Event<int, int> DropProgressChanged;

    void Initialize(const PieceCatalogSO& pieceCatalog, const GameBalanceSO& gameBalance,
                    const EconomyConfigSO& economyConfig, GameplayEventBus& events, PieceFactory& pieceFactory,
                    MergeResolver& mergeResolver, ScoreSystem& scoreSystem, DropController& dropController,
                    DangerLineController& dangerController, BoosterController& boosterController,
                    NextPieceQueue& pieceQueue);

    ScoreSystem& Score() const { return *score; }
    DropController& Drop() const { return *drop; }
    DangerLineController& Danger() const { return *danger; }
    BoosterController& Boosters() const { return *boosters; }
    PieceFactory& Factory() const { return *factory; }
    const GameBalanceSO& Balance() const { return *balance; }

    RunStateMachine& StateMachine() { return stateMachine; }
    RunState State() const { return stateMachine.Current(); }
    const RunRequest& Request() const { return request; }
    const std::string& RunId() const { return runId; }
    int DropsCompleted() const { return dropSequence; }
    /// -1 without a limit.
    int DropsRemaining() const;
    int HighestUnlockedDropLevel() const { return queue ? queue->HighestUnlockedLevel() : 1; }

    bool CanAim() const { return State() == RunState::Aiming; }
    bool CanUseBooster() const { return request.AllowBoosters && CanAim() && drop->HeldPiece(); }

    /// Gives up the run in progress, if there is one, without a result.
    void StartRun(RunRequest runRequest);

    /// The same kind of run again. Only a daily one keeps its seed.
    void Restart();

    void OnPieceDropped();
    void Pause();
    void Resume();
    void TriggerGameOver();

    /// Puts a free creature into the container: an aid for development.
    MergePiece& DebugSpawn(int level, float x, float y, Vec2 velocity = {});

private:
    void OnDestroy() override;

    Routine AwaitNextTurn();
    Routine AwaitSettledPile();
    bool IsPileStill() const;
    RunResult MakeResult() const;

    const PieceCatalogSO* catalog = nullptr;
    const GameBalanceSO* balance = nullptr;
    const EconomyConfigSO* economy = nullptr;
    GameplayEventBus* eventBus = nullptr;
    PieceFactory* factory = nullptr;
    MergeResolver* resolver = nullptr;
    ScoreSystem* score = nullptr;
    DropController* drop = nullptr;
    DangerLineController* danger = nullptr;
    BoosterController* boosters = nullptr;
    NextPieceQueue* queue = nullptr;
    Subscription onMerge;

    RunStateMachine stateMachine;
    RunState stateBeforePause = RunState::Aiming;
    RoutineHandle nextDropRoutine;
    RunRequest request;
    std::string runId;
    double runStartedAt = 0;
    int dropSequence = 0;
};

} // namespace Vesperloom
