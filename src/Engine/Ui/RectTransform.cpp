/*
 * Turns anchors, pivot and offsets into a size and a place on the screen. Nothing is cached: each
 * question climbs the parents to the nearest canvas, which supplies the outermost frame, and then
 * builds every frame on the way back down.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Engine.h"
#include "Engine/Ui/Canvas.h"

namespace Vesperloom {

RectTransform& RectTransform::CreateChild(std::string_view name, const Anchors& place)
{
    auto& child = Object().CreateChild(name).AddComponent<RectTransform>();
    child.Place(place);
    return child;
}

void RectTransform::DestroyChildren()
{
    const auto& children = Object().Children();
    // Counting down keeps the remaining indexes valid even if a child leaves the list.
    for (std::size_t index = children.size(); index-- > 0;) {
        children[index]->SetActive(false);
        children[index]->Destroy();
    }
}

void RectTransform::Place(const Anchors& place)
{
    AnchorMin = place.Min;
    AnchorMax = place.Max;
    SizeDelta = place.OffsetMax - place.OffsetMin;
    // The inverse of OffsetMin and OffsetMax under the present Pivot, so set Pivot first. Offsets
    // 10 and 30 with a pivot of 0.5 give a size delta of 20 and a position of 20.
    AnchoredPosition = place.OffsetMin + SizeDelta * Pivot;
}

Vec2 RectTransform::Size() const
{
    return CurrentFrame().Local.Size();
}

Affine RectTransform::LocalToScreen() const
{
    return CurrentFrame().ToScreen;
}

Box RectTransform::ScreenBox() const
{
    return CurrentFrame().OnScreen();
}

void RectTransform::Awake()
{
    if (const GameObject* above = Object().Parent())
        parent = above->GetComponent<RectTransform>();
}

Box RectTransform::Frame::OnScreen() const
{
    const Vec2 across = ToScreen.AxisX * Local.Width();
    const Vec2 up = ToScreen.AxisY * Local.Height();
    // Absolute values keep a turned box's extent positive: 40 by 20 turned a quarter becomes 20 by
    // 40.
    return Box::Around(ToScreen.Point(Local.Centre()),
                       {std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)});
}

RectTransform::Frame RectTransform::FrameIn(const Frame& outer) const
{
    const Vec2 span = AnchorMax - AnchorMin;
    Affine toParent = Object().LocalToParent();
    // Replaces the object's own origin, so that only its scale and rotation count here.
    toParent.Origin = outer.Local.At(AnchorMin + span * Pivot) + AnchoredPosition;
    return {BoxOfSize(outer.Local.Size() * span + SizeDelta), outer.ToScreen * toParent};
}

RectTransform::Frame RectTransform::CurrentFrame() const
{
    if (!canvas)
        return FrameIn(parent ? parent->CurrentFrame() : Frame{});
    const Vec2 screen = Engine::Screen().Size();
    const float scale = canvas->Scale();
    return {BoxOfSize(screen / scale), Affine::From(screen * Pivot, 0, Square(scale))};
}

} // namespace Vesperloom
