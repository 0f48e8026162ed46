#pragma once

#include "Support/ScriptedAdsSdk.h"
#include "Support/ScriptedAnalyticsSdk.h"
#include "Support/ScriptedJavaBridge.h"
#include "Support/TestGame.h"

namespace Vesperloom {

/// Monetization settings with every key filled in.
MonetizationConfigSO MonetizationWithKeys();

/// Puts a phone's SDKs behind the game's real services. Left alone, consent is given and ads load by themselves.
/// See `Java.Vibrations` for vibrations and `Analytics.Ids()` for design events.
struct ScriptedPhone : Rig {
    ScriptedJavaBridge Java;
    ScriptedAnalyticsSdk Analytics;
    ScriptedAdsSdk Ads;
    MonetizationConfigSO Monetization = MonetizationWithKeys();

    void Install(Host& host, ResourceChanges& resources) override;
};

/// The whole game on a scripted phone. Consent is first asked for a frame after the constructor returns, so the
/// phone's script can still be changed then.
///
///     PhoneGame game({.scene = SceneNames::Home});
///     game.WaitForAd();
///     ... tap the button that shows one ...
///     game.FinishAd(AdEnding::Rewarded);
class PhoneGame : public ScriptedPhone, public TestGame {
public:
    explicit PhoneGame(TestGameOptions gameOptions = {});

    /// Runs until an ad is ready to be shown.
    void WaitForAd();

    /// Ends the ad on screen, and runs until whoever showed it has its result.
    void FinishAd(AdEnding ending);
};

} // namespace Vesperloom
