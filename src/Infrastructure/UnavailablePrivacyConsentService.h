#pragma once

#include "Core/RewardedAds.h"

namespace Vesperloom {

/// Consent in a build with no ad-network app id. It never allows ads.
class UnavailablePrivacyConsentService final : public IPrivacyConsentService {
public:
    PrivacyConsentState State() const override { return PrivacyConsentState::Unavailable; }
    bool CanRequestAds() const override { return false; }
    bool PrivacyOptionsRequired() const override { return false; }
    Task<> RefreshAsync(CancellationToken = {}) override { return CompletedTask(); }
    Task<> ShowPrivacyOptionsAsync(CancellationToken = {}) override { return CompletedTask(); }
};

} // namespace Vesperloom
