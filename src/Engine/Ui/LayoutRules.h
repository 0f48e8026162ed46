#pragma once

#include "Engine/Text/TextFormat.h"
#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

/// Sizes its own rectangle or its children's before each frame is drawn, parents first. An object has at most one.
class LayoutRule : public UiElement {
public:
    virtual void Apply() = 0;

private:
    void OnEnable() final { Rect().layout = this; }
    void OnDisable() final { Rect().layout = nullptr; }
};

/// Gives its rectangle a fixed shape, as large as fits in the parent or as small as covers it.
/// It owns the anchors and the size, and leaves the position to others.
class AspectFitter : public LayoutRule {
public:
    enum class Mode { FitInParent, EnvelopeParent };

    explicit AspectFitter(float widthOverHeight, Mode fitting = Mode::FitInParent)
        : ratio(widthOverHeight), mode(fitting)
    {}

    void Apply() override;

private:
    void Awake() override { Apply(); }

    float ratio;
    Mode mode;
};

/// The height that a child asks of a VerticalLayout: a fixed part, and a weight in sharing out what is left over.
class LayoutElement : public UiElement {
public:
    explicit LayoutElement(float preferredHeight, float flexibleHeight = 0)
        : PreferredHeight(preferredHeight), FlexibleHeight(flexibleHeight)
    {}

    float PreferredHeight;
    float FlexibleHeight;
};

/// Stacks the children that have a LayoutElement from the top down, each across the whole width.
class VerticalLayout : public LayoutRule {
public:
    Insets Padding;
    float Spacing = 0;
    /// Makes its own rectangle as high as the stack, as a scroll view's content must be.
    bool FitsHeight = false;

    void Apply() override;
};

} // namespace Vesperloom
