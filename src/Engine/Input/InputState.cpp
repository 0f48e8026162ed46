/*
 * Host calls gather in the queued members, and BeginFrame, due once at the start of each frame,
 * moves them to where the game reads them. Wheel, back and strokes go over whole, pointer events
 * only as far as the first that changes IsPressed.
 */
#include "Engine/Input/InputState.h"

#include <utility>

namespace Vesperloom {

void InputState::CancelPress()
{
    // Replaces all that was queued, so a press the game has not seen yet never reaches it.
    queued.assign(1, {Action::Cancel});
}

void InputState::BeginFrame()
{
    pointer.PressedThisFrame = pointer.ReleasedThisFrame = pointer.CancelledThisFrame = false;
    pointer.Wheel = std::exchange(queuedWheel, 0.0f);
    backPressed = std::exchange(queuedBack, false);
    strokes.clear();
    strokes.swap(queuedStrokes);

    // With a press and a release queued, this frame applies the press and the next one the
    // release. Moves behind the press wait as well.
    const bool wasPressed = pointer.IsPressed;
    auto next = queued.begin();
    while (next != queued.end() && pointer.IsPressed == wasPressed)
        Apply(*next++);
    queued.erase(queued.begin(), next);
}

void InputState::Apply(const PointerEvent& event)
{
    switch (event.What) {
    case Action::Move:
        pointer.Position = event.Position;
        pointer.IsPresent = true;
        break;
    case Action::Press:
        if (!pointer.IsPressed) {
            pointer.Position = event.Position;
            pointer.IsPresent = pointer.IsPressed = pointer.PressedThisFrame = true;
        }
        break;
    case Action::Release:
        if (pointer.IsPressed) {
            pointer.Position = event.Position;
            pointer.IsPressed = false;
            pointer.ReleasedThisFrame = true;
        }
        break;
    case Action::Withdraw:
        pointer.IsPresent = false;
        break;
    case Action::Cancel:
        // With nothing pressed this reports no cancellation.
        pointer.CancelledThisFrame = std::exchange(pointer.IsPressed, false);
        break;
    }
}

} // namespace Vesperloom
