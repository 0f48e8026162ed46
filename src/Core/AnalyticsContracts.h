/*
 * Defines the calls through which the game reports runs, discoveries, boosters, ads, daily
 * challenges, goals and wallet connections, and an implementation that discards them all. Code
 * written against the interface can hold either a reporting service or the silent one without
 * testing for null. The tracking calls return nothing, so a caller gets no word of whether an
 * event was delivered.
 */
#pragma once

#include "Core/RewardedPlacement.h"
#include "Core/RuntimeContracts.h"

#include <string>

namespace Vesperloom {

enum class AnalyticsAdOutcome { Started, Completed, Skipped, Unavailable, Failed };

/// Reports how the game is played.
class IAnalyticsService {
public:
    // Virtual, so that deleting a service through this interface runs the destructor of the
    // implementation.
    virtual ~IAnalyticsService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackRunStarted(const RunRequest& request) = 0;
    virtual void TrackRunEnded(const RunResult& result) = 0;
    virtual void TrackCreatureDiscovered(const std::string& pieceId) = 0;
    virtual void TrackBoosterUsed(const std::string& boosterId) = 0;
    virtual void TrackRewardedAd(RewardedPlacement placement, AnalyticsAdOutcome outcome) = 0;
    virtual void TrackDailyCompleted() = 0;
    virtual void TrackDailyClaimed() = 0;
    virtual void TrackGoalClaimed(const std::string& goalId, int rewardCoins) = 0;
    virtual void TrackWalletConnected() = 0;
};

/// Reports nothing.
class NullAnalyticsService final : public IAnalyticsService {
public:
    // Stays false even after Initialize, which does nothing here, so code must not wait for it to
    // turn true.
    bool IsInitialized() const override { return false; }
    void Initialize() override {}
    void TrackRunStarted(const RunRequest&) override {}
    void TrackRunEnded(const RunResult&) override {}
    void TrackCreatureDiscovered(const std::string&) override {}
    void TrackBoosterUsed(const std::string&) override {}
    void TrackRewardedAd(RewardedPlacement, AnalyticsAdOutcome) override {}
    void TrackDailyCompleted() override {}
    void TrackDailyClaimed() override {}
    void TrackGoalClaimed(const std::string&, int) override {}
    void TrackWalletConnected() override {}
};

} // namespace Vesperloom
