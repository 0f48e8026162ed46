#pragma once

#include "Base/Event.h"
#include "Core/GameBalanceSO.h"
#include "Core/RuntimeContracts.h"
#include "Engine/Scene/Component.h"
#include "Gameplay/NextPieceQueue.h"

namespace Vesperloom {

class AppBootstrapper;
class GameSessionController;
class MergeFeedbackController;

/// The composition root of the game scene. It wires the run's components to each other and to the services, and
/// starts the pending run. Add it once the scene has its camera and its "World".
class GameSceneContext : public Component {
public:
    /// Applies the request's arena and daily modifiers.
    static void ApplyRunVariant(GameBalanceSO& target, const RunRequest& request);

    /// None when the game could not start.
    GameSessionController* Session() const { return session; }

private:
    void Awake() override;
    void Start() override;

    void BuildRun(GameObject& world);
    bool TrackBooster(bool spent, const std::string& boosterId);
    void OnRunStarted(const RunRequest& request, const std::string& runId);
    void OnRunEnded(const RunResult& result);
    void OnApplicationPauseChanged(bool paused);

    AppBootstrapper* app = nullptr;
    GameSessionController* session = nullptr;
    MergeFeedbackController* feedback = nullptr;
    GameBalanceSO runtimeBalance;
    NextPieceQueue queue;
    Subscriptions listening;
};

} // namespace Vesperloom
