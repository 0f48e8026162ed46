/*
 * Two rules that work out sizes and write them into RectTransforms. One fits its own rectangle to
 * its parent by ratio; the other walks its shown children twice, first to add up what they ask
 * for, then to place them.
 */
#include "Engine/Ui/LayoutRules.h"

namespace Vesperloom {

void AspectFitter::Apply()
{
    RectTransform& rect = Rect();
    if (!rect.Parent() || ratio <= 0)
        return;
    const Vec2 room = rect.Parent()->Size();
    const bool roomIsWider = room.X > room.Y * ratio;
    // With a ratio of 2 in a room of 300 by 100, fitting lets the height decide and gives 200 by
    // 100; enveloping lets the width decide and gives 300 by 150.
    const bool heightDecides = roomIsWider == (mode == Mode::FitInParent);
    rect.AnchorMin = Stretch.Min;
    rect.AnchorMax = Stretch.Max;
    rect.SizeDelta = (heightDecides ? Vec2{room.Y * ratio, room.Y} : Vec2{room.X, room.X / ratio}) - room;
}

void VerticalLayout::Apply()
{
    RectTransform& rect = Rect();
    const auto forEachRow = [&rect](auto visit) {
        rect.ForEachShownChild([&](RectTransform& child) {
            if (const auto* element = child.Object().GetComponent<LayoutElement>())
                visit(child, *element);
        });
    };

    float preferred = Padding.Top + Padding.Bottom;
    float weights = 0;
    float gap = 0;
    forEachRow([&](RectTransform&, const LayoutElement& element) {
        // The gap is zero for the first row and Spacing afterwards, so spacing falls only between
        // rows.
        preferred += std::exchange(gap, Spacing) + element.PreferredHeight;
        weights += element.FlexibleHeight;
    });

    if (FitsHeight)
        rect.SizeDelta.Y += preferred - rect.Size().Y;
    const float sharePerWeight = weights > 0 ? std::max(rect.Size().Y - preferred, 0.0f) / weights : 0;

    float top = -Padding.Top;
    forEachRow([&](RectTransform& row, const LayoutElement& element) {
        const float bottom = top - element.PreferredHeight - element.FlexibleHeight * sharePerWeight;
        row.Place({{0, 1}, {1, 1}, {Padding.Left, bottom}, {-Padding.Right, top}});
        top = bottom - Spacing;
    });
}

} // namespace Vesperloom
