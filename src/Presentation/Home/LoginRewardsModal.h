#pragma once

#include "Base/AssetRef.h"
#include "Base/Event.h"
#include "Base/Task.h"

#include <string>

namespace Vesperloom {

class HomeSceneContext;
struct Anchors;
struct RewardGrant;
struct ThemeDefinitionSO;

/// The seven-day calendar, where today's reward is claimed: as it is, or doubled by watching an ad.
class LoginRewardsModal : public TaskOwner {
public:
    explicit LoginRewardsModal(HomeSceneContext& homeScreen);

    void Show();

    /// What a calendar tile shows of its reward: the counted ones by their amount, the world by its name.
    static std::string RewardShortLabel(const RewardGrant& reward);
    static SpriteRef RewardSprite(const RewardGrant& reward, const ThemeDefinitionSO& theme);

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
