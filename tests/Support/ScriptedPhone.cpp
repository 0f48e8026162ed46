/*
 * Places scripted SDKs and monetization settings into the host before a game starts, then runs
 * that game until an ad reaches the state a test needs. The SDKs are handed over as pointers into
 * the phone, so it has to outlive the game. Waiting fails the test, without throwing, if the state
 * is not reached.
 */
#include "Support/ScriptedPhone.h"

#include "Base/Json.h"
#include "Core/RewardedAds.h"
#include "Infrastructure/PlatformSdks.h"

#include <gtest/gtest.h>

namespace Vesperloom {

namespace {

TestGameOptions WithRig(TestGameOptions options, Rig& rig)
{
    options.rigs.push_back(&rig);
    return options;
}

} // namespace

MonetizationConfigSO MonetizationWithKeys()
{
    return {.AndroidAppKey = "app-key", .RewardedAdUnitId = "ad-unit", .AdMobAndroidAppId = "app-id"};
}

void ScriptedPhone::Install(Host& host, ResourceChanges& resources)
{
    host.Sdks->Java = &Java;
    host.Sdks->Analytics = &Analytics;
    host.Sdks->Ads = &Ads;
    resources["Vesperloom/MonetizationConfig.json"] = ToJson(Monetization);
}

// ScriptedPhone is the first base, so it is complete when TestGame's constructor gets it as a rig,
// and is destroyed after TestGame.
PhoneGame::PhoneGame(TestGameOptions gameOptions) : TestGame(WithRig(std::move(gameOptions), *this)) {}

void PhoneGame::WaitForAd()
{
    const IRewardedAdService& ads = App().RewardedAds();
    EXPECT_TRUE(RunUntil([&] {
        return ads.IsAvailable(RewardedPlacement::LoginRewardDouble) ||
               ads.IsAvailable(RewardedPlacement::CreatureSkinUnlock);
    })) << "No ad became ready.";
}

void PhoneGame::FinishAd(AdEnding ending)
{
    Ads.Finish(ending);
    const IRewardedAdService& ads = App().RewardedAds();
    EXPECT_TRUE(RunUntil([&] {
        return ads.GetAvailability(RewardedPlacement::LoginRewardDouble) != RewardedAdAvailability::Showing;
    })) << "The show did not end.";
}

} // namespace Vesperloom
