/*
 * Builds the two booster buttons and keeps them in step with the run and the player's charges. A
 * press goes to the session's booster controller, and the display follows from events: a change of
 * charges, currency or selection comes back through the subscriptions and redraws the buttons. The
 * hint takes the other direction. A caller reports the danger, and BoosterHintPolicy decides
 * whether to speak up.
 */
#include "Presentation/Game/HudBoosters.h"

#include "Base/Strings.h"
#include "Core/IHapticsService.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Gameplay/BoosterHintPolicy.h"
#include "Gameplay/GameSessionController.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Infrastructure/AudioService.h"
#include "Meta/CurrencyService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Game/HudToast.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

namespace {

constexpr Color RingColor{1, 0.82f, 0.12f, 0.92f};
constexpr Color HiddenRingColor{1, 0.78f, 0.08f, 0};
// A booster that the run does not allow still shows its charges, faded enough to say that it cannot be pressed.
constexpr float UnavailableAlpha = 0.62f;

} // namespace

// Members are initialized in the order of their declaration, so bottomBand must stay declared
// ahead of the two buttons that are built inside it. The callbacks capture this, so the object
// must stay where it is while they can be called.
HudBoosters::HudBoosters(GameSessionController& gameSession, AppBootstrapper& bootstrap, RectTransform& safeArea,
                         HudToast& hudToast)
    : session(gameSession), app(bootstrap), toast(hudToast),
      bottomBand(UiFactory::Rect("BottomHUD", safeArea, {{0, 0}, {1, 0}, {0, 18}, {0, 190}})),
      remove(BuildBoosterButton("Remove", bottomBand, app.CurrentTheme().RemoveIcon, {0.34f, 0.5f},
                                [this] { ToggleRemove(); })),
      reroll(
          BuildBoosterButton("Reroll", bottomBand, app.CurrentTheme().RerollIcon, {0.66f, 0.5f}, [this] { Reroll(); }))
{
    listening += session.RunStarted.Subscribe([this](const RunRequest&, const std::string&) {
        // A new run may give the hint again, and its request may differ in whether boosters are
        // allowed, so the buttons are redrawn too.
        boosterHintShownThisRun = false;
        RefreshBoosters();
    });
    listening += session.Boosters().RemoveSelectionChanged.Subscribe(
        [this](bool selecting) { OnRemoveSelectionChanged(selecting); });
    listening += session.Boosters().ChargesChanged.Subscribe([this] { RefreshBoosters(); });
    listening += app.Currency().Changed.Subscribe([this] { RefreshBoosters(); });
    // The labels are built with "0", so the real counts are filled in without waiting for an
    // event.
    RefreshBoosters();
}

HudBoosters::BoosterButton HudBoosters::BuildBoosterButton(const std::string& name, RectTransform& parent,
                                                           const SpriteRef& icon, Vec2 anchor,
                                                           std::function<void()> onClick)
{
    // The ring is larger than the button by 20, which leaves a rim of 10 on each side. It starts
    // with no alpha and is shown by changing its tint.
    auto& ring = UiFactory::Picture(name + "SelectionRing", parent, Pin{anchor, Square(176)},
                                    GameUiSkin::SquareButton(), HiddenRingColor);
    auto& surface = UiFactory::Picture(name, parent, Pin{anchor, Square(156)}, GameUiSkin::SquareButton());
    auto& button = PremiumUiFactory::MakePressable(surface, std::move(onClick));
    UiFactory::Picture("Icon", surface, Pin{Middle, Square(100), {0, 5}}, icon ? icon : RuntimeSpriteLibrary::Circle());

    // The badge hangs over the corner of the button and takes no touches itself, so that it does
    // not get in the way of a press.
    auto& badge = UiFactory::Image("ChargeBadge", surface, {{0.78f, 0.76f}, {1.08f, 1.04f}},
                                   {.Picture = GameUiSkin::Counter(), .RaycastTarget = false});
    auto& charges =
        UiFactory::Text("Count", badge, "0", Stretch, {.Size = 30, .Tint = GameUiSkin::WarmBrown, .Bold = true});
    // White, because it hangs over the dark garden and not on a cream panel.
    PremiumUiFactory::Label("Name", surface, ToUpper(name), {{-0.16f, -0.18f}, {1.16f, 0.22f}},
                            {.Size = 30, .Tint = White, .Bold = true});
    return {button, charges, ring};
}

// Having no charges does not disable the button. It can still be pressed, and the press is
// answered with a toast that explains why nothing happens.
void HudBoosters::BoosterButton::Show(int charges, bool allowed) const
{
    ChargeText.SetText(std::to_string(charges));
    Button.Interactable = allowed;
    Button.Object().GetOrAddComponent<CanvasGroup>().Alpha = allowed ? 1 : UnavailableAlpha;
}

// A booster with no charges stays still, so the hint points at what the player can really use.
void HudBoosters::BoosterButton::PulseIfAvailable(int charges) const
{
    if (charges > 0)
        PremiumUiMotion::Of(Button).Punch(1.14f, 0.28f);
}

// Can be called as often as the danger changes. The flag is set once the policy has agreed, so a
// refusal does not use up the hint of the run.
void HudBoosters::OfferHint(float dangerProgress, bool tutorialOpen)
{
    const LifetimeStatsData& lifetime = app.Save().Lifetime;
    const CurrencyService& currency = app.Currency();
    if (!BoosterHintPolicy::ShouldShow(dangerProgress, boosterHintShownThisRun, session.Request().AllowBoosters,
                                       tutorialOpen, session.State(),
                                       SaturatingAdd(lifetime.RemoveBoostersUsed, lifetime.RerollBoostersUsed),
                                       currency.RemoveCharges(), currency.RerollCharges()))
        return;

    boosterHintShownThisRun = true;
    toast.ShowToast("PILE GETTING HIGH  -  REMOVE SPACE OR REROLL YOUR DROP");
    remove.PulseIfAvailable(currency.RemoveCharges());
    reroll.PulseIfAvailable(currency.RerollCharges());
    app.Haptics().Pulse(HapticStrength::Light);
}

void HudBoosters::RefreshBoosters()
{
    remove.Show(app.Currency().RemoveCharges(), session.Request().AllowBoosters);
    reroll.Show(app.Currency().RerollCharges(), session.Request().AllowBoosters);
}

// A press while selecting cancels the selection. Otherwise the charges are tested first, so
// BeginRemoveSelection is not even tried without one. A successful start needs nothing more here:
// RemoveSelectionChanged lights the ring and shows the instructions.
void HudBoosters::ToggleRemove()
{
    app.Audio().PlayUi();
    BoosterController& boosters = session.Boosters();
    if (boosters.IsSelectingRemove())
        boosters.CancelRemoveSelection();
    else if (app.Currency().RemoveCharges() <= 0 || !boosters.BeginRemoveSelection())
        toast.ShowToast("No removable creature or charge available");
}

void HudBoosters::Reroll()
{
    // The click sounds before the attempt, so a refused press is heard as well.
    app.Audio().PlayUi();
    if (!session.Boosters().TryReroll())
        toast.ShowToast("No reroll charge available");
}

void HudBoosters::OnRemoveSelectionChanged(bool selecting)
{
    // Clearing the alpha hides the ring. The picture itself stays in place for the next selection.
    remove.SelectionRing.Tint = selecting ? RingColor : RingColor.WithAlpha(0);
    RefreshBoosters();
    if (selecting)
        toast.ShowToast("Tap a creature to remove it");
}

} // namespace Vesperloom
