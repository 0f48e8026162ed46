#pragma once

#include "Core/MonetizationConfigSO.h"
#include "Core/RewardedAds.h"
#include "Infrastructure/JavaBridge.h"

namespace Vesperloom {

/// Asks for the player's ad-privacy consent through the User Messaging Platform library.
///
/// The library calls back on threads of its own. Those callbacks only complete a task and never see this object, so
/// they may come twice, late or after it has gone.
class GoogleUmpPrivacyConsentService final : public IPrivacyConsentService, public TaskOwner {
public:
    GoogleUmpPrivacyConsentService(MonetizationConfigSO monetization, IJavaBridge& javaBridge);

    PrivacyConsentState State() const override { return state; }
    bool CanRequestAds() const override { return canRequestAds; }
    bool PrivacyOptionsRequired() const override { return privacyOptionsRequired; }

    /// Never fails: State tells how it went.
    Task<> RefreshAsync(CancellationToken cancellation = {}) override;

    /// Fails with the form's error, or is cancelled.
    Task<> ShowPrivacyOptionsAsync(CancellationToken cancellation = {}) override;

private:
    Task<> RunConsentFlowAsync(CancellationToken cancellation);
    Task<> UpdateConsentInformationAsync(JavaObject activity, CancellationToken cancellation);
    Task<> ShowFormAsync(JavaObject activity, std::string method, CancellationToken cancellation);
    JavaObject BuildRequest() const;
    void SetState(PrivacyConsentState value);

    MonetizationConfigSO config;
    IJavaBridge& java;
    JavaObject consentInformation;
    PrivacyConsentState state = PrivacyConsentState::Unknown;
    bool canRequestAds = false;
    bool privacyOptionsRequired = false;
};

} // namespace Vesperloom
