/*
 * Keeps the scroll offset in the content's anchored Y and moves it in two ways. During a drag the
 * pointer sets it and the velocity is measured; otherwise LateUpdate lets that velocity run down,
 * or springs the content back from beyond an end.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Engine.h"

namespace Vesperloom {

namespace {

// In canvas units a second.
constexpr float RestingSpeed = 4;
constexpr float FlickSpeed = 400;

constexpr float VelocitySmoothing = 20;
constexpr float RubberStiffness = 0.55f;

/// How far the content follows a pull beyond its end: ever less, and never by the whole view.
float Stretching(float pull, float viewHeight)
{
    if (pull == 0 || viewHeight <= 0)
        return 0;
    // In a view 100 high, a pull of 100 beyond the end moves the content about 35.
    return std::copysign(viewHeight * (1 - 1 / (std::abs(pull) * RubberStiffness / viewHeight + 1)), pull);
}

} // namespace

void ScrollView::ScrollTo(float offset)
{
    content.AnchoredPosition.Y = offset - Overshoot(offset);
    velocity = 0;
}

bool ScrollView::Catch()
{
    return std::abs(std::exchange(velocity, 0.0f)) > FlickSpeed;
}

void ScrollView::BeginDrag(Vec2 position)
{
    // Drag adds the pointer's present height to this. Offset 50 with the pointer at -20 stores 70;
    // moving it up to 10 then asks for 80.
    dragStart = Offset() - Rect().ScreenToLocal(position).Y;
}

void ScrollView::Drag(Vec2 position)
{
    if (!dragStart)
        return;
    const float pulled = *dragStart + Rect().ScreenToLocal(position).Y;
    const float beyond = Overshoot(pulled);
    const float offset = pulled - beyond + Stretching(beyond, Rect().Size().Y);
    // Must come before the new offset is stored, because it measures the step from the old one.
    if (const float seconds = Engine::Time().UnscaledDelta(); seconds > 0)
        velocity = Lerp(velocity, (offset - Offset()) / seconds, VelocitySmoothing * seconds);
    content.AnchoredPosition.Y = offset;
}

void ScrollView::OnDisable()
{
    EndDrag();
    velocity = 0;
}

void ScrollView::LateUpdate()
{
    if (dragStart)
        return;
    const float seconds = Engine::Time().UnscaledDelta();
    float& offset = content.AnchoredPosition.Y;
    const float beyond = Overshoot(offset);

    if (beyond == 0) {
        // Raising the rate to the frame's length makes the slowdown the same at any frame rate.
        velocity = std::abs(velocity) < RestingSpeed ? 0 : velocity * std::pow(DecelerationRate, seconds);
        offset += velocity * seconds;
    } else if (std::abs(beyond) < 0.1f && std::abs(velocity) < RestingSpeed) {
        // Settles exactly on the end, which the spring alone would only approach.
        ScrollTo(offset);
    } else {
        // A critically damped spring, solved exactly, so that a long frame cannot upset it.
        const float rate = 2 / Elasticity;
        const float decay = std::exp(-rate * seconds);
        const float drift = (velocity + rate * beyond) * seconds;
        offset += (beyond + drift) * decay - beyond;
        velocity = (velocity - rate * drift) * decay;
    }
}

} // namespace Vesperloom
