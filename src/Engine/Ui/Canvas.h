#pragma once

#include "Engine/Ui/UiElement.h"

#include <optional>

namespace Vesperloom {

class Renderer;

/// The root of a tree of rectangles. It covers the screen, over the world, and scales with it.
/// Children are drawn over their parent, in sibling order.
class Canvas : public UiElement {
public:
    /// A higher one is in front.
    int SortingOrder = 0;
    Vec2 ReferenceResolution{1080, 1920};
    /// 0 scales with the screen's width alone, and 1 with its height.
    float Match = 0.5f;

    /// Screen pixels to a canvas unit.
    float Scale() const;

    // For the UiSystem.
    void UpdateLayout() const { UpdateLayout(Rect()); }
    void Draw(Renderer& renderer) const;
    RectTransform* HitTest(Vec2 screenPixels) const;

private:
    using Frame = RectTransform::Frame;

    void Awake() override { Rect().canvas = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Rect().canvas = nullptr; }

    static void UpdateLayout(const RectTransform& rect);
    static void Draw(Renderer& renderer, const RectTransform& rect, const Frame& frame, float alpha,
                     std::optional<Box> clip);
    static RectTransform* HitTest(RectTransform& rect, const Frame& frame, Vec2 screenPixels);
};

} // namespace Vesperloom
