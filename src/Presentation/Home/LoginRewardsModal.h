#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

namespace Vesperloom {

class HomeSceneContext;
struct Anchors;
struct RewardGrant;

/// The seven-day calendar, where today's reward is claimed: as it is, or doubled by watching an ad.
class LoginRewardsModal : public TaskOwner {
public:
    explicit LoginRewardsModal(HomeSceneContext& homeScreen);

    void Show();

private:
    void RebuildIfOpen();
    void BuildLoginRewardTile(int day, const Anchors& place);
    void BuildClaimButtons();
    void ClaimLogin();
    Task<> ClaimLoginDouble();
    void PresentLoginReward(const RewardGrant& granted, int previousCoins);

    HomeSceneContext& home;
    bool loginClaimInProgress = false;
    Subscription adAvailability;
};

} // namespace Vesperloom
