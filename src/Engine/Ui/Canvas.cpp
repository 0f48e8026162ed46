/*
 * Walks the tree of rectangles from the canvas down, to lay it out, to draw it and to find what
 * lies under a point. Drawing passes the frame, alpha and clip down by value, so that siblings
 * don't affect each other. Hit testing visits children in the same order as drawing, so the last
 * hit is the one in front.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Engine.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/LayoutRules.h"
#include "Engine/Ui/UiSystem.h"

namespace Vesperloom {

namespace {

constexpr float FaintestVisibleAlpha = 0.5f / 255;

Box Intersection(Box a, Box b)
{
    // Boxes that don't meet give a negative width or height, which IsWellOutside looks for.
    return {{std::max(a.Min.X, b.Min.X), std::max(a.Min.Y, b.Min.Y)},
            {std::min(a.Max.X, b.Max.X), std::min(a.Max.Y, b.Max.Y)}};
}

/// A text may spill out of its rectangle, so only what is well outside the clip is left out.
bool IsWellOutside(Box box, Box clip)
{
    const Box common = Intersection(Box::Around(box.Centre(), box.Size() * 2), clip);
    return common.Width() < 0 || common.Height() < 0;
}

} // namespace

float Canvas::Scale() const
{
    const Vec2 ratio = Engine::Screen().Size() / ReferenceResolution;
    // A geometric blend of the two ratios, ratio.X^(1 - Match) * ratio.Y^Match. Ratios of 2 and
    // 0.5 with a Match of 0.5 give 2 * 0.25^0.5 = 1.
    const float scale = ratio.X * std::pow(ratio.Y / ratio.X, Match);
    // The comparison also fails for NaN, which a screen of zero width can give.
    return scale > 0 ? scale : 1;
}

void Canvas::Draw(Renderer& renderer) const
{
    Draw(renderer, Rect(), Rect().CurrentFrame(), 1, std::nullopt);
}

RectTransform* Canvas::HitTest(Vec2 screenPixels) const
{
    return HitTest(Rect(), Rect().CurrentFrame(), screenPixels);
}

void Canvas::OnEnable()
{
    Engine::Ui().canvases.push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Engine::Ui().canvases, this);
}

void Canvas::UpdateLayout(const RectTransform& rect)
{
    if (rect.layout)
        rect.layout->Apply();
    rect.ForEachShownChild([](const RectTransform& child) { UpdateLayout(child); });
}

void Canvas::Draw(Renderer& renderer, const RectTransform& rect, const Frame& frame, float alpha,
                  std::optional<Box> clip)
{
    if (rect.group)
        alpha *= Clamp01(rect.group->Alpha);
    // Alpha can only fall on the way down, so nothing below could be visible either.
    if (alpha < FaintestVisibleAlpha)
        return;

    if (Graphic* graphic = rect.graphic) {
        // The tints stay with this graphic; children inherit only the alpha of the groups.
        const Color color = graphic->Tint * graphic->PressTint * White.WithAlpha(alpha);
        if (color.A >= FaintestVisibleAlpha && !(clip && IsWellOutside(frame.OnScreen(), *clip))) {
            renderer.SetClip(clip);
            graphic->Draw(renderer, frame.ToScreen, frame.Local, color);
        }
    }

    // Comes after the rectangle's own graphic, which the new clip must not cut. Nested clips can
    // only narrow.
    if (rect.ClipsChildren)
        clip = clip ? Intersection(*clip, frame.OnScreen()) : frame.OnScreen();
    rect.ForEachShownChild(
        [&](const RectTransform& child) { Draw(renderer, child, child.FrameIn(frame), alpha, clip); });
}

RectTransform* Canvas::HitTest(RectTransform& rect, const Frame& frame, Vec2 screenPixels)
{
    if (rect.group && !rect.group->BlocksRaycasts)
        return nullptr;
    // The screen box rules out a rectangle that is scaled down to nothing, whose transform has no inverse.
    const bool inside =
        frame.OnScreen().Contains(screenPixels) && frame.Local.Contains(frame.ToScreen.InversePoint(screenPixels));
    // Without clipping, children may reach beyond their parent, so they are tested even when the
    // point misses it.
    if (rect.ClipsChildren && !inside)
        return nullptr;

    RectTransform* front = inside && rect.graphic && rect.graphic->RaycastTarget ? &rect : nullptr;
    rect.ForEachShownChild([&](RectTransform& child) {
        if (RectTransform* hit = HitTest(child, child.FrameIn(frame), screenPixels))
            front = hit;
    });
    return front;
}

} // namespace Vesperloom
