#pragma once

#include "Engine/Host/ScreenInfo.h"
#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

/// Keeps a full-screen container inside the part of the screen that no notch or system bar covers.
class AndroidSafeAreaFitter : public UiElement {
private:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

    std::optional<ScreenInfo> lastScreen;
};

} // namespace Vesperloom
