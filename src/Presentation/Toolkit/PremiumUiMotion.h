#pragma once

#include "Engine/Ui/UiElement.h"

#include <functional>

namespace Vesperloom {

/// An element's entrance and punch. Both run on unscaled time, and both end in the base pose: the position and scale
/// that the element had when its motion was added.
class PremiumUiMotion : public UiElement {
public:
    /// The element's motion, added if it has none.
    static PremiumUiMotion& Of(RectTransform& element) { return element.Object().GetOrAddComponent<PremiumUiMotion>(); }

    /// Fades in, rises by `distance` into place and grows to full size.
    void PlayEntrance(float distance = 36, float duration = 0.32f, float delay = 0);

    /// Swells to `amount` times its size, and back.
    void Punch(float amount = 1.12f, float duration = 0.2f);

    /// Lets `move` place the element anew as if it were at rest. A running animation goes on from the new pose.
    void ChangeBasePose(const std::function<void()>& move);

private:
    void Awake() override { CaptureBasePose(); }
    void OnDisable() override { RestoreBasePose(); }

    void CaptureBasePose();
    void RestoreBasePose();
    void ShowEntrance(float distance, float progress);
    Routine RunEntrance(float distance, float duration, float delay);
    Routine RunPunch(float amount, float duration);

    Vec2 basePosition;
    Vec2 baseScale;
    RoutineHandle entranceRoutine;
    RoutineHandle punchRoutine;
};

} // namespace Vesperloom
