#pragma once

#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

/// An element that the pointer acts on. A hit rises to the nearest object that has any, and goes to all of that
/// object's enabled ones. Positions are in screen pixels.
class PointerHandler : public UiElement {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(Vec2) {}
    /// Each frame while the press that began on it is held.
    virtual void OnPointerHeld(Vec2) {}
    /// The press is over: released anywhere, cancelled, or turned into a scroll.
    virtual void OnPointerUp() {}
    /// After OnPointerUp, when the press both began and was released on it.
    virtual void OnClick() {}
    /// It had the last press, and a new one has begun somewhere else.
    virtual void OnDeselect() {}
};

} // namespace Vesperloom
