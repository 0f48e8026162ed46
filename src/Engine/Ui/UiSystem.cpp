/*
 * Finds what lies under the pointer each frame and passes it through hover, press, hold and
 * release, in that order. A press remembers both a handler and a scroll view; once the pointer
 * slips far enough, the handler is let go and the view takes over. Hit tests and drawing share one
 * canvas order, walked in opposite directions.
 */
#include "Engine/Ui/UiSystem.h"

#include "Base/Guarded.h"
#include "Engine/Engine.h"
#include "Engine/Input/InputState.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerHandler.h"
#include "Engine/Ui/ScrollView.h"

namespace Vesperloom {

namespace {

/// How far a finger may slip, in canvas units, before its press becomes a scroll.
constexpr float DragThreshold = 20;

// Does nothing for a null object, so callers need not check. Each handler's state is read just
// before its call, so one callback can switch off a later handler.
template <class... Arguments>
void Notify(const GameObject* object, void (PointerHandler::*callback)(Arguments...), Arguments... arguments)
{
    // By index, because a callback may add components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        auto* handler = dynamic_cast<PointerHandler*>(object->Components()[index].get());
        if (handler && handler->IsActiveAndEnabled())
            RunGuarded([&] { (handler->*callback)(arguments...); });
    }
}

} // namespace

RectTransform* UiSystem::HitTest(Vec2 screenPixels)
{
    const auto& sorted = BackToFront();
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas) {
        if (RectTransform* hit = (*canvas)->HitTest(screenPixels))
            return hit;
    }
    return nullptr;
}

void UiSystem::UpdateLayout()
{
    for (const Canvas* canvas : canvases)
        canvas->UpdateLayout();
}

void UiSystem::HandlePointer(const PointerState& pointer)
{
    // The frame of the release still needs a hit, even if the pointer is already gone, or a lifted
    // finger could not click.
    const bool pointing = pointer.IsPresent || pointer.ReleasedThisFrame;
    const RectTransform* hit = pointing ? HitTest(pointer.Position) : nullptr;
    const auto* nearest = hit ? hit->Object().GetComponentInParent<PointerHandler>() : nullptr;
    GameObject* handler = nearest ? &nearest->Object() : nullptr;
    const auto viewUnderPointer = [hit] { return hit ? hit->Object().GetComponentInParent<ScrollView>() : nullptr; };

    // While a scroll is under way nothing is hovered, so the rows passing beneath get no enter or
    // exit.
    Hover(pointer.IsPresent && !scrolling ? handler : nullptr);
    if (pointer.PressedThisFrame)
        BeginPress(handler, viewUnderPointer(), pointer.Position);
    else if (pointer.IsPressed || pointer.ReleasedThisFrame)
        HoldPress(pointer.Position);
    // Not an alternative to the branches above: a press and release within one frame both begin
    // and end here. A press that stops without a release is cancelled, and null then prevents the
    // click.
    if (!pointer.IsPressed)
        EndPress(pointer.ReleasedThisFrame ? handler : nullptr);

    if (ScrollView* view = pointer.Wheel != 0 ? viewUnderPointer() : nullptr)
        view->TurnWheel(pointer.Wheel);
}

void UiSystem::Draw(Renderer& renderer)
{
    renderer.SetView({{0, 0}, Engine::Screen().Size()});
    for (const Canvas* canvas : BackToFront())
        canvas->Draw(renderer);
    renderer.SetClip(std::nullopt);
}

const std::vector<Canvas*>& UiSystem::BackToFront()
{
    // A stable sort allocates, so it runs only when it is needed.
    if (!std::ranges::is_sorted(canvases, {}, &Canvas::SortingOrder))
        std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
    return canvases;
}

void UiSystem::Hover(GameObject* handler)
{
    if (handler == hovered.Get())
        return;
    // The new target is stored before either callback runs, and the old one hears first.
    Notify(std::exchange(hovered, handler).Get(), &PointerHandler::OnPointerExit);
    Notify(handler, &PointerHandler::OnPointerEnter);
}

void UiSystem::BeginPress(GameObject* handler, ScrollView* view, Vec2 position)
{
    // A finger that stops a list in flight does not mean the row that happened to be passing.
    if (view && view->Catch())
        handler = nullptr;
    // Pressing on nothing also deselects, while pressing the selected object again does not.
    if (handler != selected.Get())
        Notify(std::exchange(selected, handler).Get(), &PointerHandler::OnDeselect);

    pressed = handler;
    pressedView = view;
    pressPosition = position;
    Notify(handler, &PointerHandler::OnPointerDown, position);
}

void UiSystem::HoldPress(Vec2 position)
{
    if (pressedView && !scrolling) {
        const RectTransform& rect = pressedView->Rect();
        // Both points are converted first, so the distance is in the view's units: on a canvas at
        // scale 2, the threshold of 20 is 40 pixels.
        scrolling = (rect.ScreenToLocal(position) - rect.ScreenToLocal(pressPosition)).Length() > DragThreshold;
        if (scrolling) {
            // Ends the handler's press without a click, and leaves it no further held calls.
            LetGoOfHandler(nullptr);
            // Starts from the present position, not where the press began, so the content does not
            // jump by the distance already slipped.
            pressedView->BeginDrag(position);
        }
    }
    if (pressedView && scrolling)
        pressedView->Drag(position);
    Notify(pressed.Get(), &PointerHandler::OnPointerHeld, position);
}

void UiSystem::EndPress(const GameObject* releasedOn)
{
    if (ScrollView* view = std::exchange(pressedView, nullptr).Get())
        view->EndDrag();
    scrolling = false;
    LetGoOfHandler(releasedOn);
}

void UiSystem::LetGoOfHandler(const GameObject* releasedOn)
{
    // Cleared before the callbacks, so a press is let go only once, whether by a scroll or by the
    // release.
    const GameObject* handler = std::exchange(pressed, nullptr).Get();
    Notify(handler, &PointerHandler::OnPointerUp);
    if (handler == releasedOn)
        Notify(handler, &PointerHandler::OnClick);
}

} // namespace Vesperloom
