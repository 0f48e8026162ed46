#pragma once

#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

/// Moves a tall content up and down behind its own rectangle: by drag, with inertia and elastic ends, and by wheel.
/// The content hangs by its top edge from the top of the view.
class ScrollView : public UiElement {
public:
    /// About how long it takes to spring back from beyond an end, in seconds.
    float Elasticity = 0.12f;
    /// The share of its speed that a flick still has after one second.
    float DecelerationRate = 0.135f;
    /// Canvas units to a notch of the wheel.
    float WheelStep = 54;

    /// The content must be below this object.
    explicit ScrollView(RectTransform& scrolled) : content(scrolled) {}

    /// How far it is scrolled down from the top, in canvas units.
    float Offset() const { return content.AnchoredPosition.Y; }
    float MaxOffset() const { return std::max(content.Size().Y - Rect().Size().Y, 0.0f); }
    void ScrollTo(float offset);

    // For the UiSystem. Positions are in screen pixels.
    /// Stops it under the finger, and says whether it was moving fast.
    bool Catch();
    void BeginDrag(Vec2 position);
    void Drag(Vec2 position);
    void EndDrag() { dragStart.reset(); }
    void TurnWheel(float notches) { ScrollTo(Offset() - notches * WheelStep); }

private:
    void OnDisable() override;
    void LateUpdate() override;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

    RectTransform& content;
    /// The offset less the pointer's height when the drag began.
    std::optional<float> dragStart;
    float velocity = 0;
};

} // namespace Vesperloom
