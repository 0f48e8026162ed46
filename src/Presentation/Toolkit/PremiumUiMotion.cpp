/*
 * Plays an element's entrance and punch as coroutines that write its position, scale and opacity
 * on each frame. The pose of each frame is worked out afresh from a stored base pose, so errors
 * don't add up from one frame to the next. That base is captured when the component awakes and
 * again in ChangeBasePose, and it is put back when the component is disabled.
 */
#include "Presentation/Toolkit/PremiumUiMotion.h"

#include "Engine/Engine.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Vesperloom {

namespace {

constexpr float EntranceScale = 0.96f;

float EaseOutCubic(float t)
{
    // Cubes what is left of the way, so the motion starts fast and settles: t = 0.5 gives 1 -
    // 0.125 = 0.875.
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

} // namespace

void PremiumUiMotion::PlayEntrance(float distance, float duration, float delay)
{
    // Both routines write the scale, so they are stopped before the pose is restored.
    entranceRoutine.Stop();
    punchRoutine.Stop();
    RestoreBasePose();
    entranceRoutine = StartRoutine(RunEntrance(distance, duration, delay));
}

void PremiumUiMotion::Punch(float amount, float duration)
{
    punchRoutine.Stop();
    Object().SetLocalScale(baseScale);
    punchRoutine = StartRoutine(RunPunch(amount, duration));
}

void PremiumUiMotion::ChangeBasePose(const std::function<void()>& move)
{
    // The offsets are measured before the restore and added to the new base: an element 10 below
    // its old place ends up 10 below its new one.
    const Vec2 displacement = Rect().AnchoredPosition - basePosition;
    const Vec2 swelling = Object().LocalScale() - baseScale;
    RestoreBasePose();
    move();
    CaptureBasePose();
    Rect().AnchoredPosition += displacement;
    Object().SetLocalScale(baseScale + swelling);
}

void PremiumUiMotion::CaptureBasePose()
{
    basePosition = Rect().AnchoredPosition;
    baseScale = Object().LocalScale();
}

void PremiumUiMotion::RestoreBasePose()
{
    Rect().AnchoredPosition = basePosition;
    Object().SetLocalScale(baseScale);
}

void PremiumUiMotion::ShowEntrance(float distance, float progress)
{
    Object().GetOrAddComponent<CanvasGroup>().Alpha = progress;
    Rect().AnchoredPosition = basePosition - Vec2{0, distance * (1 - progress)};
    Object().SetLocalScale(baseScale * Lerp(EntranceScale, 1, progress));
}

Routine PremiumUiMotion::RunEntrance(float distance, float duration, float delay)
{
    // Applied ahead of the delay, so that the element waits unseen.
    ShowEntrance(distance, 0);
    if (delay > 0)
        co_yield Wait::RealSeconds(delay);
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time().UnscaledDelta()) {
        ShowEntrance(distance, EaseOutCubic(elapsed / duration));
        co_yield Wait::NextFrame();
    }
    ShowEntrance(distance, 1);
}

Routine PremiumUiMotion::RunPunch(float amount, float duration)
{
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time().UnscaledDelta()) {
        // Half a sine wave: full size at both ends, `amount` at the midpoint.
        Object().SetLocalScale(baseScale * Lerp(1, amount, std::sin(Pi * elapsed / duration)));
        co_yield Wait::NextFrame();
    }
    Object().SetLocalScale(baseScale);
}

} // namespace Vesperloom
