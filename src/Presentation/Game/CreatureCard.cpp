/*
 * Shows a creature and a line of text on a panel that is built once and reused. Show refills the
 * panel, sets a deadline and starts Reveal, which plays the entrance, holds and fades. Update
 * watches the deadline beside it, and whichever finishes first hides the card.
 */
#include "Presentation/Game/CreatureCard.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Presentation/Game/FadeOut.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

CreatureCard& CreatureCard::Build(RectTransform& overlayRoot, const Style& style)
{
    auto& panel = PremiumUiFactory::Panel(style.Name, overlayRoot, style.Place);
    panel.Object().SetActive(false);

    // It appears unasked in the middle of the container, where it must not swallow the next drop.
    panel.Object().AddComponent<CanvasGroup>().BlocksRaycasts = false;

    auto& portrait = CreaturePortrait::Build("Creature", panel, style.Portrait);
    auto& label = PremiumUiFactory::Label(
        style.TextName, panel, style.Text, style.TextPlace,
        {.Size = style.TextSize, .Tint = GameUiSkin::WarmBrown, .Alignment = TextAlignment::Left, .Bold = true});
    return panel.Object().AddComponent<CreatureCard>(style, portrait, label);
}

void CreatureCard::Show(const PieceDefinition& definition, std::string_view news, float longestSeconds)
{
    HideImmediate();
    creature.Show(definition);
    text.SetText(news);
    hideDeadline = Engine::Time().UnscaledNow() + longestSeconds;

    Object().SetActive(true);
    PremiumUiFactory::MoveToFront(Rect());
    StartRoutine(Reveal());
}

void CreatureCard::Update()
{
    // Each wait in Reveal ends on a frame, so slow frames stretch it. This check caps the total in
    // real time.
    if (Engine::Time().UnscaledNow() >= hideDeadline)
        HideImmediate();
}

Routine CreatureCard::Reveal()
{
    PremiumUiMotion::Of(Rect()).PlayEntrance(style.EntranceDistance, style.EntranceSeconds);
    // The entrance is not awaited, so the hold includes its duration.
    co_yield Wait::RealSeconds(style.HoldSeconds);
    // At 4 per second the fade takes a quarter of a second. The CanvasGroup is the one added in
    // Build.
    co_yield FadeOut(&Object().GetComponent<CanvasGroup>()->Alpha, 4);
    HideImmediate();
}

} // namespace Vesperloom
