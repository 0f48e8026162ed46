#pragma once

#include "Core/RewardedAds.h"

// Stand-alone services for code that takes the interfaces directly. To run the real services, use ScriptedPhone.

namespace Vesperloom {

/// Consent that is answered in the next frame, as the constructor was told.
class SimulatedPrivacyConsentService final : public IPrivacyConsentService, public TaskOwner {
public:
    SimulatedPrivacyConsentService(bool allowAdsAfterRefresh, bool privacyOptionsRequired, bool failRefresh)
        : allowsAds(allowAdsAfterRefresh), optionsRequired(privacyOptionsRequired), fails(failRefresh)
    {}

    PrivacyConsentState State() const override { return state; }
    bool CanRequestAds() const override { return canRequestAds; }
    bool PrivacyOptionsRequired() const override { return optionsRequired; }
    Task<> RefreshAsync(CancellationToken cancellation = {}) override;
    Task<> ShowPrivacyOptionsAsync(CancellationToken = {}) override { return CompletedTask(); }

private:
    bool allowsAds;
    bool optionsRequired;
    bool fails;
    PrivacyConsentState state = PrivacyConsentState::Unknown;
    bool canRequestAds = false;
};

/// Ads that are ready whenever none is showing, and that reward after a moment.
class SimulatedRewardedAdService final : public IRewardedAdService, public TaskOwner {
public:
    RewardedAdAvailability GetAvailability(RewardedPlacement) const override { return availability; }
    bool IsAvailable(RewardedPlacement) const override { return availability == RewardedAdAvailability::Ready; }
    Task<RewardedAdResult> ShowAsync(RewardedPlacement placement, std::function<void()> onRewardEarned = {},
                                     CancellationToken cancellation = {}) override;

private:
    void Report(RewardedPlacement placement, RewardedAdAvailability value);

    RewardedAdAvailability availability = RewardedAdAvailability::Ready;
};

} // namespace Vesperloom
