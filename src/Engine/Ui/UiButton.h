#pragma once

#include "Engine/Ui/PointerHandler.h"

#include <functional>

namespace Vesperloom {

/// Runs an action when its object, or anything on it, is clicked. The action may destroy the button.
class UiButton : public PointerHandler {
public:
    std::function<void()> Action;
    bool Interactable = true;

    /// The object's graphic fades to this while the button is pressed. White means no change.
    Color PressedTint = White;
    float FadeSeconds = 0.07f;

    explicit UiButton(std::function<void()> action = nullptr) : Action(std::move(action)) {}

private:
    void OnPointerDown(Vec2) override { pressed = true; }
    void OnPointerUp() override { pressed = false; }
    void OnClick() override;
    void OnDisable() override;
    void Update() override;
    void SetDepth(float value);

    bool pressed = false;
    /// How far the fade has come, from 0 to 1.
    float depth = 0;
};

} // namespace Vesperloom
