#pragma once

#include "Base/Event.h"
#include "Presentation/Game/FreezingOverlay.h"

namespace Vesperloom {

struct MissionProgress;

/// The run's missions with their progress and rewards, and the button that opens them.
class MissionsOverlay : public FreezingOverlay {
public:
    MissionsOverlay(const GameSessionController& gameSession, AppBootstrapper& bootstrap, RectTransform& safeArea,
                    RectTransform& overlayRoot);

private:
    struct MissionRowView {
        GameObject& Root;
        UiText& Description;
        UiText& Progress;
        UiText& Reward;
        UiImage& Fill;
    };

    MissionRowView BuildRow(std::size_t index) const;
    void Refresh() override;
    void ShowMission(const MissionRowView& row, const MissionProgress& mission) const;

    std::vector<MissionRowView> missionRows;
    Subscription onChanged;
};

} // namespace Vesperloom
