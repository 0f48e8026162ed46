/*
 * Celebrates a reward in two forms that share the same steps: a full overlay that waits for a tap,
 * and a quick layer that starts collecting at once. Open loads the sprite, counter and completion
 * into a Celebration, BeginCollect starts Collect, and Collect launches one Fly per icon before
 * rolling the counter. Finish then hides the layer and runs the completion. Each form keeps its
 * own routines, which have to be stopped before the form is opened again while collecting.
 */
#include "Presentation/Home/RewardPresentationController.h"

#include "Base/Strings.h"
#include "Core/IHapticsService.h"
#include "Engine/Engine.h"
#include "Infrastructure/AudioService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

/// A value that each icon has a little more of than the one before.
struct PerIcon {
    // With First 0.82 and Step 0.045, icon 0 gets 0.82 and icon 4 gets 0.82 + 4 * 0.045 = 1.
    float First;
    float Step;

    float operator[](int index) const { return First + Step * static_cast<float>(index); }
};

constexpr float SmallestAmountSize = 38;

// A counter without a text is skipped, so a default RollingCounter can go through Open and Close.
void ShowCount(const RollingCounter& counter, int value)
{
    if (counter.Text)
        counter.Text->SetText(FormatN0(value));
}

} // namespace

/// Times are in seconds, and speeds in wholes per second.
struct RewardPresentationController::FlightStyle {
    // The gap between launches. Delay comes on top of it inside each flight, so in the full form
    // icon 4 leaves after about 4 * 0.055 + 0.072 = 0.292 seconds.
    float Stagger;
    PerIcon Delay;
    PerIcon WaitingScale;
    float FirstScale;
    float LastScale;
    /// How high the middle icon arcs, and how much wider and higher each one further out does.
    float Arc;
    Vec2 Fan;
    // A speed of 2.45 crosses in 1 / 2.45, or about 0.41 seconds.
    float Speed;
    PerIcon ArrivalPitch;
    // Collect does not wait for the flights themselves, so this must outlast the last one, or
    // Finish hides icons in mid-air. In the full form the last icon lands at about 0.7 seconds,
    // and the hold ends at 5 * 0.055 + 0.78 = 1.055.
    float HoldBeforeRoll;
    float RollSpeed;
};

const RewardPresentationController::FlightStyle RewardPresentationController::FullFlight{
    .Stagger = 0.055f,
    .Delay = {0, 0.018f},
    .WaitingScale = {0.82f, 0.045f},
    .FirstScale = 0.88f,
    .LastScale = 0.4f,
    .Arc = 220,
    .Fan = {72, 18},
    .Speed = 2.45f,
    .ArrivalPitch = {1.02f, 0.055f},
    .HoldBeforeRoll = 0.78f,
    .RollSpeed = 4.5f,
};

const RewardPresentationController::FlightStyle RewardPresentationController::QuickFlight{
    .Stagger = 0.045f,
    .Delay = {0, 0.014f},
    .WaitingScale = {0.76f, 0.04f},
    .FirstScale = 0.84f,
    .LastScale = 0.34f,
    .Arc = 170,
    .Fan = {64, 16},
    .Speed = 3.2f,
    .ArrivalPitch = {1.04f, 0.05f},
    .HoldBeforeRoll = 0.58f,
    .RollSpeed = 6.5f,
};

RewardPresentationController::RewardPresentationController(AppBootstrapper& bootstrapper, RectTransform& screenRoot)
    : app(bootstrapper)
{
    BuildOverlay(screenRoot);
    BuildQuickLayer(screenRoot);
}

SpriteRef RewardPresentationController::RewardSprite(RewardType type, const ThemeDefinitionSO& theme)
{
    switch (type) {
    case RewardType::Coins:
        return GameUiSkin::Icon(PremiumIconKind::Coin);
    case RewardType::RemoveCharge:
        return theme.RemoveIcon;
    case RewardType::RerollCharge:
        return theme.RerollIcon;
    case RewardType::Theme:
        return GameUiSkin::Icon(PremiumIconKind::Collection);
    }
    return GameUiSkin::Icon(PremiumIconKind::Gift);
}

void RewardPresentationController::BuildOverlay(RectTransform& screenRoot)
{
    auto& overlay = UiFactory::Image("RewardCelebration", screenRoot, Stretch, {.Tint = {0.08f, 0.1f, 0.15f, 0.82f}});
    // The whole overlay is the button. The pointers are read at the tap, not here, so heroIcon may
    // be set below and destination by ShowFull.
    overlay.Object().AddComponent<UiButton>([this] { BeginCollect(full, *heroIcon, *destination); });

    PremiumUiFactory::Label("Title", overlay, "CONGRATULATIONS!", {{0.04f, 0.72f}, {0.96f, 0.84f}},
                            {.Size = 72, .Bold = true});
    heroIcon = &PremiumUiFactory::Icon("Reward", overlay, PremiumIconKind::Coin, Pin{{0.5f, 0.55f}, Square(310)});
    amountText = &PremiumUiFactory::Label("Amount", overlay, "", {{0.18f, 0.34f}, {0.82f, 0.43f}}, {.Size = 76});
    PremiumUiFactory::Label("Tap", overlay, "TAP TO COLLECT", {{0.12f, 0.16f}, {0.88f, 0.24f}},
                            {.Size = 45, .Style = UiTextStyle::ButtonNavyOutline});

    // The layer has to be set first, because BuildIcons parents the icons to it and Close hides
    // it.
    full.Layer = &overlay.Rect();
    BuildIcons(full, "Fly");
    Close(full);
}

void RewardPresentationController::BuildQuickLayer(RectTransform& screenRoot)
{
    quick.Layer = &UiFactory::Rect("RewardQuickFx", screenRoot);
    BuildIcons(quick, "QuickFly");
    Close(quick);
}

void RewardPresentationController::BuildIcons(Celebration& celebration, std::string_view namePrefix)
{
    for (int index = 0; UiImage * &icon : celebration.Icons) {
        icon = &PremiumUiFactory::Icon(fmt::format("{}_{}", namePrefix, index++), *celebration.Layer,
                                       PremiumIconKind::Coin, Pin{Middle, Square(68)});
    }
}

// Only the full overlay counts as open; a quick flight does not.
bool RewardPresentationController::IsOpen() const
{
    return full.Layer->Object().IsActive();
}

void RewardPresentationController::Show(const RewardGrant& reward, RectTransform& target, RollingCounter counter,
                                        Completion onComplete)
{
    const bool world = reward.Type == RewardType::Theme;
    // An amount of zero or less is still shown as "x1".
    const std::string label = world ? "MOONLIGHT UNLOCKED" : fmt::format("x{}", std::max(1, reward.Amount));
    ShowFull(RewardSprite(reward.Type, app.CurrentTheme()), label, world, target, counter, std::move(onComplete));
}

void RewardPresentationController::ShowCreatureSkinUnlock(const CreatureSkinSetSO& set, RectTransform& target,
                                                          Completion onComplete)
{
    ShowFull(set.Preview ? set.Preview : GameUiSkin::Icon(PremiumIconKind::Collection),
             ToUpper(set.DisplayName) + "\nUNLOCKED", true, target, {}, std::move(onComplete));
}

void RewardPresentationController::ShowFull(const SpriteRef& sprite, std::string_view label, bool shrinkToFit,
                                            RectTransform& target, RollingCounter counter, Completion onComplete)
{
    // A replaced overlay is only stopped, and Open overwrites its completion. A quick flight under
    // way is finished instead, so its counter jumps to the end and its completion runs before the
    // overlay appears.
    Stop(full);
    if (quick.Collecting) {
        Stop(quick);
        Finish(quick);
    }

    destination = &target;
    heroIcon->Picture = sprite;
    // The label is reused, so the minimum set for a long unlock title has to be cleared again for
    // a plain amount.
    amountText->Format.MinSize = shrinkToFit ? std::optional(SmallestAmountSize) : std::nullopt;
    amountText->SetText(label);
    Open(full, sprite, counter, std::move(onComplete));
    app.Haptics().Pulse(HapticStrength::Medium);
}

void RewardPresentationController::ShowInstant(const RewardGrant& reward, const RectTransform& source,
                                               const RectTransform& target, RollingCounter counter,
                                               Completion onComplete)
{
    // Close brings the old counter to its final value without running the old completion, which
    // Open then overwrites.
    if (quick.Collecting) {
        Stop(quick);
        Close(quick);
    }
    Open(quick, RewardSprite(reward.Type, app.CurrentTheme()), counter, std::move(onComplete));
    BeginCollect(quick, source, target);
}

void RewardPresentationController::Open(Celebration& celebration, const SpriteRef& sprite, RollingCounter counter,
                                        Completion onComplete)
{
    celebration.Counter = counter;
    celebration.OnComplete = std::move(onComplete);
    celebration.Collecting = false;
    // Finish leaves its ended routines listed, so they are dropped here.
    celebration.Routines.clear();
    for (UiImage* icon : celebration.Icons) {
        icon->Picture = sprite;
        icon->Object().SetActive(false);
    }
    // Puts the old number back on screen, so that the new total does not show before the icons
    // land.
    ShowCount(counter, counter.From);
    celebration.Layer->Object().SetActive(true);
    celebration.Layer->Object().MoveToFront();
}

void RewardPresentationController::Close(Celebration& celebration)
{
    // The roll ends short of its last step and may be cut off or skipped, so the exact total is
    // set here.
    ShowCount(celebration.Counter, celebration.Counter.To);
    celebration.Collecting = false;
    celebration.Layer->Object().SetActive(false);
}

void RewardPresentationController::Stop(Celebration& celebration)
{
    // Empties the list as it stops the routines. The layer and completion stay as they are, so the
    // caller must follow with Open, Close or Finish.
    for (const RoutineHandle& routine : std::exchange(celebration.Routines, {}))
        routine.Stop();
}

void RewardPresentationController::Finish(Celebration& celebration)
{
    Close(celebration);
    // Taken out before the call, so that it runs once and a completion stored during the call is
    // not cleared.
    if (const Completion onComplete = std::exchange(celebration.OnComplete, nullptr))
        onComplete();
}

void RewardPresentationController::BeginCollect(Celebration& celebration, const RectTransform& source,
                                                const RectTransform& target)
{
    // Further taps during the collection end here; Open and Close reset the flag.
    if (std::exchange(celebration.Collecting, true))
        return;
    // Source and target may have other parents, so their centres go through screen space into the
    // layer's own. They are measured once, and a target that moves later is not followed.
    const auto inLayer = [&](const RectTransform& rect) {
        return celebration.Layer->ScreenToLocal(rect.ScreenBox().Centre());
    };
    celebration.Routines.push_back(StartRoutine(Collect(&celebration, inLayer(source), inLayer(target))));
}

Routine RewardPresentationController::Collect(Celebration* celebration, Vec2 start, Vec2 end)
{
    const FlightStyle& style = celebration->Style;
    for (int index = 0; index < IconCount; ++index) {
        // The flights join the same list as this routine, so Stop ends them together.
        celebration->Routines.push_back(StartRoutine(Fly(celebration, index, start, end)));
        co_yield Wait::RealSeconds(style.Stagger);
    }
    co_yield Wait::RealSeconds(style.HoldBeforeRoll);

    if (const RollingCounter counter = celebration->Counter; counter.Text && counter.From != counter.To) {
        for (float t = 0; t < 1; t += Engine::Time().UnscaledDelta() * style.RollSpeed) {
            // Starts fast and slows towards the end: from 0 to 80, t = 0.5 gives 1 - 0.125 = 0.875
            // and shows 70.
            ShowCount(counter, RoundToEven(std::lerp(counter.From, counter.To, 1 - std::pow(1 - t, 3))));
            co_yield Wait::NextFrame();
        }
    }
    app.Haptics().Pulse(HapticStrength::Light);
    Finish(*celebration);
}

Routine RewardPresentationController::Fly(const Celebration* celebration, int index, Vec2 start, Vec2 end)
{
    const FlightStyle& style = celebration->Style;
    RectTransform& icon = *celebration->Icons[index];
    const auto place = [&icon](Vec2 position, float scale) {
        icon.AnchoredPosition = position;
        icon.Object().SetLocalScale(Square(scale));
    };

    icon.Object().SetActive(true);
    place(start, style.WaitingScale[index]);
    co_yield Wait::RealSeconds(style.Delay[index]);

    // Runs from -2 to 2 over the five icons, with 0 for the middle one.
    const auto side = static_cast<float>(index - IconCount / 2);
    // In the full form icon 0 has side -2, so its control point lies 144 left of the midpoint and
    // 220 + 36 = 256 above it. The curve itself rises half as far, 128.
    const Vec2 control = (start + end) / 2 + Vec2{0, style.Arc} + Vec2{side, std::abs(side)} * style.Fan;
    for (float t = 0; t < 1; t += Engine::Time().UnscaledDelta() * style.Speed) {
        const float eased = t * t * (3 - 2 * t);
        // The nested Lerps trace a quadratic Bezier curve from start to end, bent towards control.
        place(Lerp(Lerp(start, control, eased), Lerp(control, end, eased), eased),
              Lerp(style.FirstScale, style.LastScale, eased));
        co_yield Wait::NextFrame();
    }
    icon.Object().SetActive(false);
    // The pitch climbs with each arrival, in the full form from 1.02 to 1.24.
    app.Audio().PlayUi(style.ArrivalPitch[index]);
}

} // namespace Vesperloom
