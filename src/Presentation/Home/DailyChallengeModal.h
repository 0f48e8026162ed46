#pragma once

namespace Vesperloom {

class HomeSceneContext;

/// Today's trial: its rules, the best attempt so far, and a button to play it or to claim its reward.
class DailyChallengeModal {
public:
    explicit DailyChallengeModal(HomeSceneContext& homeScreen) : home(homeScreen) {}

    void Show();

private:
    void BuildActionButton();
    void ClaimDailyChallenge();

    HomeSceneContext& home;
};

} // namespace Vesperloom
