#pragma once

#include <string>

namespace Vesperloom {

class HomeSceneContext;
class RectTransform;
struct AchievementProgress;

/// The lifetime goals in a list, the awakening goals first. A completed one is claimed from its row.
class GoalsModal {
public:
    explicit GoalsModal(HomeSceneContext& homeScreen) : home(homeScreen) {}

    void Show();

private:
    void BuildGoalsContent();
    void BuildGoalRow(const AchievementProgress& goal);
    void ClaimGoal(std::string goalId, const RectTransform& source);

    HomeSceneContext& home;
    RectTransform* list = nullptr;
};

} // namespace Vesperloom
