/*
 * Drives the simulated consent and rewarded-ad services through a dispatcher pumped by hand, so
 * that their state can be checked both before and after a wait.
 */
#include "Support/SimulatedMonetization.h"

#include <gtest/gtest.h>

namespace Vesperloom {
namespace {

TEST(SimulatedMonetization, ConsentIsAnsweredAfterOneYield)
{
    Dispatcher dispatcher;
    for (const bool fails : {false, true}) {
        SimulatedPrivacyConsentService consent(true, false, fails);
        consent.RefreshAsync().Forget();
        // RefreshAsync runs up to its first wait at once, hence Updating before the dispatcher is
        // pumped.
        EXPECT_EQ(consent.State(), PrivacyConsentState::Updating);
        dispatcher.Pump();
        EXPECT_EQ(consent.State(), fails ? PrivacyConsentState::Unavailable : PrivacyConsentState::Ready);
        EXPECT_EQ(consent.CanRequestAds(), !fails);
    }
}

TEST(SimulatedMonetization, AnAdRewardsUnlessItIsCancelled)
{
    constexpr auto placement = RewardedPlacement::LoginRewardDouble;
    Dispatcher dispatcher;
    SimulatedRewardedAdService ads;
    // The cancelled show comes first, so the second round also proves that it frees the service
    // for another ad.
    for (const bool cancels : {true, false}) {
        CancellationSource cancellation;
        bool rewarded = false;
        const auto reward = [&] { rewarded = true; };
        const auto show = ads.ShowAsync(placement, reward, cancellation.Token());
        // A second show is turned down at once while the first is pending.
        EXPECT_EQ(ads.ShowAsync(placement).Result(), RewardedAdResult::Unavailable);
        if (cancels)
            cancellation.Cancel();
        dispatcher.Pump(0.35);
        EXPECT_EQ(show.Result(), cancels ? RewardedAdResult::Failed : RewardedAdResult::Completed);
        EXPECT_EQ(rewarded, !cancels);
    }
}

} // namespace
} // namespace Vesperloom
