#pragma once

#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

class UiText;

/// A short message in the middle of the home screen. A new one replaces the last at once.
class HomeToast : public UiElement {
public:
    /// It starts hidden.
    static HomeToast& Build(RectTransform& parent);

    explicit HomeToast(UiText& label) : text(label) {}

    void Show(std::string_view message);

private:
    Routine HideLater();

    UiText& text;
};

} // namespace Vesperloom
