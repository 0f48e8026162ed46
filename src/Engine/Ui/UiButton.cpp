/*
 * Tracks the press as a fade depth that moves each frame towards 1 or 0 and tints the object's
 * graphic.
 */
#include "Engine/Ui/UiButton.h"

#include "Engine/Engine.h"
#include "Engine/Ui/Graphic.h"

namespace Vesperloom {

void UiButton::OnClick()
{
    // A copy, because the action may give the button another.
    if (const auto action = Action; action && Interactable)
        action();
}

void UiButton::OnDisable()
{
    pressed = false;
    SetDepth(0);
}

void UiButton::Update()
{
    SetDepth(MoveTowards(depth, pressed && Interactable, Engine::Time().UnscaledDelta() / FadeSeconds));
}

void UiButton::SetDepth(float value)
{
    // Stores the new depth while comparing the old one, so the graphic is written only when the
    // fade moves.
    if (value == std::exchange(depth, value))
        return;
    if (auto* graphic = Object().GetComponent<Graphic>())
        graphic->PressTint = Lerp(White, PressedTint, depth);
}

} // namespace Vesperloom
