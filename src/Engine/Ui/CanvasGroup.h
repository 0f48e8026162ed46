#pragma once

#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

/// Fades its object and everything below it as one, and can let the pointer pass through them all.
class CanvasGroup : public UiElement {
public:
    float Alpha = 1;
    bool BlocksRaycasts = true;

private:
    void OnEnable() override { Rect().group = this; }
    void OnDisable() override { Rect().group = nullptr; }
};

} // namespace Vesperloom
