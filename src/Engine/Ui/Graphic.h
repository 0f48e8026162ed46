#pragma once

#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

class Renderer;

/// What a rectangle shows; an object has at most one. Disabled, it is neither drawn nor hit.
class Graphic : public UiElement {
public:
    Color Tint = White;
    /// A button's darkening, which multiplies Tint.
    Color PressTint = White;
    /// The pointer stops at its rectangle, however transparent it is.
    bool RaycastTarget = false;

private:
    friend class Canvas;

    void OnEnable() final { Rect().graphic = this; }
    void OnDisable() final { Rect().graphic = nullptr; }

    virtual void Draw(Renderer& renderer, const Affine& toScreen, Box box, Color color) = 0;
};

} // namespace Vesperloom
