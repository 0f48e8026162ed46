/*
 * Shows the passing effects over the game: the danger warning, merge flashes, combo calls, score
 * popups and creature cards. A merge award enters through OnFeedbackPlayed, which starts the
 * effects that its level and combo call for. The cards and the flash are made in Awake, so the
 * handlers that use them must not be called earlier. The flash, the combo text and the cards are
 * reused, while a score popup is made for its award and destroyed when it has faded.
 */
#include "Presentation/Game/HudEffects.h"

#include "Base/Strings.h"
#include "Core/PieceCatalogSO.h"
#include "Engine/Render/Camera.h"
#include "Gameplay/ScoreSystem.h"
#include "Presentation/Game/CreatureCard.h"
#include "Presentation/Game/FadeOut.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"
#include "Presentation/Toolkit/UiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

// Thresholds and not exact levels, so the effects add up: level 8 flashes without a card, while
// level 9 has both a stronger flash and a card.
constexpr int FlashLevel = 7;
constexpr int LegendaryLevel = 9;
constexpr int FinalLevel = 11;

constexpr CreatureCard::Style DiscoveryStyle{.Name = "DiscoveryCard",
                                             .Place = {{0.16f, 0.54f}, {0.84f, 0.68f}},
                                             .Portrait = {{0.18f, 0.53f}, Square(116)},
                                             .TextName = "DiscoveryName",
                                             .Text = "NEW CREATURE",
                                             .TextPlace = {{0.33f, 0.08f}, {0.94f, 0.92f}},
                                             .TextSize = 31,
                                             .EntranceDistance = 28,
                                             .EntranceSeconds = 0.25f,
                                             .HoldSeconds = 1.55f};

constexpr CreatureCard::Style CelebrationStyle{.Name = "CelebrationCard",
                                               .Place = {{0.12f, 0.43f}, {0.88f, 0.57f}},
                                               .Portrait = {{0.17f, 0.53f}, Square(124)},
                                               .TextName = "CelebrationText",
                                               .TextPlace = {{0.32f, 0.08f}, {0.95f, 0.92f}},
                                               .TextSize = 35,
                                               .EntranceDistance = 34,
                                               .EntranceSeconds = 0.24f,
                                               .HoldSeconds = 1.15f};

} // namespace

HudEffects::HudEffects(const PieceCatalogSO& pieceCatalog, const ScoreSystem& scoreSystem, RectTransform& safeArea)
    : catalog(pieceCatalog), score(scoreSystem),
      warningText(
          UiFactory::Text("DangerWarning", safeArea, "DANGER", {{0.25f, 0.77f}, {0.75f, 0.83f}},
                          {.Size = 32, .Tint = {1, 0.32f, 0.52f, 0}, .Bold = true, .Shadow = {0.4f, 0, 0.12f, 0.9f}})),
      comboText(UiFactory::Text(
          "Combo", safeArea, "", {{0.28f, 0.73f}, {0.72f, 0.79f}},
          {.Size = 33, .Tint = {0.82f, 0.52f, 1, 0}, .Bold = true, .Shadow = {0.18f, 0.02f, 0.32f, 0.95f}}))
{}

void HudEffects::Awake()
{
    discoveryCard = &CreatureCard::Build(Rect(), DiscoveryStyle);
    celebrationCard = &CreatureCard::Build(Rect(), CelebrationStyle);
    // It covers the whole area, so it must not take touches, even while it cannot be seen.
    mergeFlash = &UiFactory::Image("MergeFlash", Rect(), Stretch, {.Tint = White.WithAlpha(0), .RaycastTarget = false});
}

void HudEffects::OnDangerChanged(float progress)
{
    // The warning does not fade in from nothing. It is hidden at 0, starts at 0.25 as soon as
    // there is any danger, and reaches 0.625 halfway.
    warningText.Tint.A = progress <= 0 ? 0 : Lerp(0.25f, 1, progress);
    warningText.Object().SetLocalScale(Square(Lerp(1, 1.08f, progress)));
}

// The flash and the combo text are single objects, so the routine that is still driving one is
// stopped before the next starts; otherwise both would write the same alpha. Popups have a label
// of their own and may overlap, so their routines are left to run.
void HudEffects::OnFeedbackPlayed(const MergeAward& award)
{
    if (award.Level >= FlashLevel) {
        flashRoutine.Stop();
        flashRoutine = StartRoutine(Flash(award.Level));
    }
    Celebrate(award);
    if (award.Combo >= 2) {
        comboRoutine.Stop();
        comboRoutine = StartRoutine(CallOutCombo(award.Combo));
    }
    StartRoutine(PopUpScore(award));
}

void HudEffects::OnPieceDiscovered(const std::string& pieceId)
{
    // An id that the catalogue does not know shows no card.
    if (const PieceDefinition* creature = catalog.GetById(pieceId))
        discoveryCard->Show(*creature, "NEW!  " + ToUpper(creature->DisplayName), 2.1f);
}

void HudEffects::HideCards()
{
    discoveryCard->HideImmediate();
    celebrationCard->HideImmediate();
}

// At most one card is shown for an award. The order of the tests matters: an awakening takes
// precedence over the level, and the final level must be tested ahead of the legendary one, which
// it also satisfies.
void HudEffects::Celebrate(const MergeAward& award)
{
    const PieceDefinition* creature = catalog.GetByLevel(award.Level);
    if (!creature)
        return;
    if (award.IsAwakening)
        celebrationCard->Show(*creature, fmt::format("ARCANE AWAKENING!\nTOTAL x{}", score.AwakeningCount()), 2.1f);
    else if (award.Level >= FinalLevel)
        celebrationCard->Show(*creature, "FINAL CREATURE!\nARCANE LION", 1.8f);
    else if (award.Level >= LegendaryLevel)
        celebrationCard->Show(*creature, "LEGENDARY MERGE!\n" + ToUpper(creature->DisplayName), 1.8f);
}

Routine HudEffects::Flash(int level)
{
    const PieceDefinition* creature = catalog.GetByLevel(level);
    const Color color = creature ? creature->AccentColor : White;
    // Levels 7 and 8 peak at 0.14, 9 and 10 at 0.23, and 11 upwards at 0.34.
    const float peak = level >= FinalLevel ? 0.34f : level >= LegendaryLevel ? 0.23f : 0.14f;
    // At 7 per second the flash lasts about 0.14 seconds. The sine takes the alpha from 0 up to
    // the peak at half time and back again. Unscaled time keeps this pace when the game's time is
    // slowed or stopped.
    for (float t = 0; t < 1; t += Engine::Time().UnscaledDelta() * 7) {
        mergeFlash->Tint = color.WithAlpha(peak * std::sin(Pi * t));
        co_yield Wait::NextFrame();
    }
    // The loop ends as t passes 1, without drawing that point, so the last trace has to be
    // cleared.
    mergeFlash->Tint.A = 0;
}

Routine HudEffects::CallOutCombo(int combo)
{
    comboText.SetText(fmt::format("COMBO x{}", combo));
    // Full alpha again, because an earlier call may have been stopped partway through its fade.
    comboText.Tint.A = 1;
    PremiumUiMotion::Of(comboText).Punch(1.14f, 0.2f);
    co_yield Wait::RealSeconds(0.72f);
    co_yield FadeOut(&comboText.Tint.A, 4);
}

// Takes the award by value, because the routine goes on after its caller has returned and a
// reference could be left dangling.
Routine HudEffects::PopUpScore(MergeAward award)
{
    // Worked out once, so the popup rises from where the merge happened and does not follow the
    // creature.
    const Vec2 start = Rect().ScreenToLocal(Camera::Main()->WorldToScreen(award.Position));
    auto& popup = UiFactory::Text("ScorePopup", Rect(), fmt::format("+{}", award.Points), Pin{Middle, {200, 70}},
                                  {.Size = 36 + 3.0f * award.Combo,
                                   .Tint = award.Combo < 3 ? UiFactory::SoftWhite : Color{1, 0.56f, 1},
                                   .Bold = true,
                                   .Style = UiTextStyle::ButtonNavyOutline,
                                   .Shadow = {0.12f, 0.02f, 0.24f, 0.9f}});
    // Lasts 0.4 seconds. Halfway through, the label is 56 above its start, at its largest scale of
    // 1.16, and half transparent.
    for (float t = 0; t < 1; t += Engine::Time().UnscaledDelta() * 2.5f) {
        popup.Rect().AnchoredPosition = start + Vec2{0, 112 * t};
        popup.Object().SetLocalScale(Square(1 + 0.16f * std::sin(Pi * t)));
        popup.Tint.A = 1 - t;
        co_yield Wait::NextFrame();
    }
    popup.Object().Destroy();
}

} // namespace Vesperloom
