#pragma once

#include "Engine/Ui/UiElement.h"

#include <queue>
#include <string>

namespace Vesperloom {

class UiText;

/// Shows short messages one after the other, in front of everything else and even while the game is paused.
class HudToast : public UiElement {
public:
    static HudToast& Build(RectTransform& overlayRoot);

    HudToast(RectTransform& panel, UiText& label) : toastRoot(panel), toastText(label) {}

    /// A blank message is ignored.
    void ShowToast(std::string message);

private:
    Routine ShowQueued();

    RectTransform& toastRoot;
    UiText& toastText;
    std::queue<std::string> toastQueue;
    RoutineHandle toastRoutine;
};

} // namespace Vesperloom
