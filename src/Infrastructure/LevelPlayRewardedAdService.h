#pragma once

#include "Core/AnalyticsContracts.h"
#include "Core/MonetizationConfigSO.h"
#include "Core/RewardedAds.h"
#include "Infrastructure/AdsSdk.h"

namespace Vesperloom {

/// Keeps one rewarded video loaded for both placements, and shows one at a time. Main thread only.
class LevelPlayRewardedAdService final : public IRewardedAdService, public TaskOwner {
public:
    /// Calls nothing in the SDK.
    LevelPlayRewardedAdService(MonetizationConfigSO monetization, IAnalyticsService& analyticsService, IAdsSdk& adsSdk);

    /// Starts the SDK, once. Call it only when consent allows ad requests.
    void InitializeAfterConsent();
    void MarkUnavailableBeforeInitialization();

    /// Lets go of the SDK for good. A show that is under way is not completed.
    void Dispose();

    RewardedAdAvailability GetAvailability(RewardedPlacement placement) const override;
    bool IsAvailable(RewardedPlacement placement) const override;

    /// Always answers a result. `onRewardEarned` runs at most once, and never after the result is fixed.
    Task<RewardedAdResult> ShowAsync(RewardedPlacement placement, std::function<void()> onRewardEarned = {},
                                     CancellationToken cancellation = {}) override;

private:
    /// All that belongs to one show. Its timer and its cancellation end with it, so they cannot touch a later one.
    struct Show {
        TaskCompletionSource<RewardedAdResult> Completion;
        std::function<void()> Reward;
        bool RewardInvoked = false;
        bool AdClosed = false;
        Subscription RewardGrace;
        Subscription Cancellation;
    };

    void StartSdk();
    void OnInitializationSucceeded();
    void OnInitializationFailed(const std::string& error);

    void LoadAd();
    void OnAdLoaded();
    void OnAdLoadFailed(const std::string& error);

    void BeginShow(RewardedPlacement placement, const CancellationToken& cancellation);
    void OnAdRewarded();
    void OnAdClosed();
    void OnAdDisplayFailed();
    bool IsShowUndecided() const;
    void CompleteShow(RewardedAdResult result);

    void SetAvailability(RewardedAdAvailability value);

    MonetizationConfigSO config;
    IAnalyticsService& analytics;
    IAdsSdk& sdk;
    std::unique_ptr<IRewardedAd> rewardedAd;
    RewardedAdAvailability availability = RewardedAdAvailability::WaitingForConsent;
    std::optional<Show> activeShow;
    bool initialized = false;
    bool disposed = false;
    int loadFailures = 0;
    Subscription pendingReload;
    Subscriptions startEvents;
    Subscriptions adEvents;
};

} // namespace Vesperloom
