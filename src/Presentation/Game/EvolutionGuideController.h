#pragma once

#include "Base/Event.h"
#include "Presentation/Game/FreezingOverlay.h"

namespace Vesperloom {

struct PieceDefinition;

/// The chart of all creatures, with how often each has been made and which to find next, and the button that opens it.
class EvolutionGuideController : public FreezingOverlay {
public:
    EvolutionGuideController(const GameSessionController& gameSession, AppBootstrapper& bootstrap,
                             RectTransform& safeArea, RectTransform& overlayRoot);

private:
    struct GuideEntry {
        const PieceDefinition& Definition;
        UiText& ExpandedStatus;
    };

    void BuildCompactButton(RectTransform& safeArea);
    GuideEntry BuildCell(const PieceDefinition& definition, std::size_t index) const;
    void Refresh() override;

    std::vector<GuideEntry> entries;
    Subscription onDiscovered;
};

} // namespace Vesperloom
