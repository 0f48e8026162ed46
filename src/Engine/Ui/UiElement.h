#pragma once

#include "Engine/Ui/RectTransform.h"

namespace Vesperloom {

/// A component of an object on a canvas. It stands for its rectangle wherever one is asked for, as a parent above all.
class UiElement : public Component {
public:
    RectTransform& Rect() const
    {
        if (!rect)
            rect = &Object().GetOrAddComponent<RectTransform>();
        return *rect;
    }

    operator RectTransform&() const { return Rect(); }

private:
    mutable RectTransform* rect = nullptr;
};

} // namespace Vesperloom
