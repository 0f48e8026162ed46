#pragma once

#include "Engine/Ui/PointerHandler.h"

namespace Vesperloom {

class UiImage;

/// Eases a button's scale and tint as the pointer comes over it and presses it, even while the game is paused.
class PremiumButtonFeedback : public PointerHandler {
public:
    /// The surface is on the same object. The tint and scale that it has now are those it returns to.
    explicit PremiumButtonFeedback(UiImage& surfaceImage);

    Color BaseTint;
    Vec2 BaseScale;

private:
    void OnPointerDown(Vec2) override { pressed = true; }
    void OnPointerUp() override { pressed = false; }
    void OnPointerEnter() override { highlighted = true; }
    void OnPointerExit() override { pressed = highlighted = false; }
    void OnDisable() override;
    void Update() override;

    UiImage& surface;
    bool pressed = false;
    bool highlighted = false;
};

} // namespace Vesperloom
