#pragma once

#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Anchors.h"

namespace Vesperloom {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutRule;

/// The rectangle of an object on a canvas. Its local space has its origin at the pivot, about which the object's own
/// scale and rotation apply. Sizes and screen positions are worked out when asked for, so they are never stale.
class RectTransform : public Component {
public:
    Vec2 AnchorMin = Middle;
    Vec2 AnchorMax = Middle;
    Vec2 Pivot = Middle;
    /// Of the pivot, from where it would be in the box that the anchors span.
    Vec2 AnchoredPosition;
    /// How much larger it is than that box.
    Vec2 SizeDelta;

    /// What lies below is drawn and hit only inside this rectangle.
    bool ClipsChildren = false;

    RectTransform& CreateChild(std::string_view name, const Anchors& place);
    RectTransform* Parent() const { return parent; }

    /// Switches every child off and destroys it.
    void DestroyChildren();

    void Place(const Anchors& place);
    Vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }

    Vec2 Size() const;
    Box LocalBox() const { return BoxOfSize(Size()); }

    Affine LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 pixels) const { return LocalToScreen().InversePoint(pixels); }
    /// The upright box around it, in screen pixels.
    Box ScreenBox() const;

    /// Calls `visit` with each child that is on, back to front.
    template <class Visit>
    void ForEachShownChild(Visit&& visit) const
    {
        for (const auto& child : Object().Children()) {
            if (!child->IsActive() || child->IsBeingDestroyed())
                continue;
            if (auto* rect = child->GetComponent<RectTransform>())
                visit(*rect);
        }
    }

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutRule;

    /// Where a rectangle lies. A child's follows from its parent's.
    struct Frame {
        Box Local;
        Affine ToScreen;

        Box OnScreen() const;
    };

    void Awake() override;

    Box BoxOfSize(Vec2 size) const { return {-Pivot * size, (Square(1) - Pivot) * size}; }
    Frame FrameIn(const Frame& outer) const;
    Frame CurrentFrame() const;

    RectTransform* parent = nullptr;

    // The components beside it that every frame needs. Each enters itself while it is enabled.
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutRule* layout = nullptr;
};

} // namespace Vesperloom
