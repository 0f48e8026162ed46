#pragma once

#include "Core/AnalyticsContracts.h"
#include "Core/GameplayEventBus.h"
#include "Infrastructure/AnalyticsSdk.h"

namespace Vesperloom {

class PreferenceStore;

/// Turns runs and the player's progress into design events. Without credentials, or when the SDK does not start, it
/// sends nothing; its calls never fail.
class GameAnalyticsService final : public IAnalyticsService {
public:
    GameAnalyticsService(GameplayEventBus& bus, IAnalyticsSdk& analyticsSdk, PreferenceStore& preferenceStore);

    bool IsInitialized() const override { return initialized; }
    void Initialize() override;
    void TrackRunStarted(const RunRequest& request) override;
    void TrackRunEnded(const RunResult& result) override;
    void TrackCreatureDiscovered(const std::string& pieceId) override;
    void TrackBoosterUsed(const std::string& boosterId) override;
    void TrackRewardedAd(RewardedPlacement placement, AnalyticsAdOutcome outcome) override;
    void TrackDailyCompleted() override;
    void TrackDailyClaimed() override;
    void TrackGoalClaimed(const std::string& goalId, int rewardCoins) override;
    void TrackWalletConnected() override;

    /// Stops listening to the bus for good. The SDK itself keeps running.
    void Dispose();

private:
    void StartSdk();
    void ReportFirstLaunch();
    void OnGameplayEvent(const GameplayStatEvent& event);
    void Send(const DesignEvent& event);

    GameplayEventBus& eventBus;
    IAnalyticsSdk& sdk;
    PreferenceStore& preferences;
    bool initialized = false;
    bool disposed = false;
    Subscription listening;
};

} // namespace Vesperloom
