/*
 * Builds one hidden panel with a label, then reuses it for each message. Show sets the text,
 * brings the panel to the front and starts a routine that hides it again.
 */
#include "Presentation/Home/HomeToast.h"

#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

namespace {

constexpr float SecondsShown = 1.6f;

} // namespace

HomeToast& HomeToast::Build(RectTransform& parent)
{
    auto& panel = PremiumUiFactory::Panel("Toast", parent, {{0.14f, 0.485f}, {0.86f, 0.555f}});
    auto& label = PremiumUiFactory::Label("Label", panel, "", Stretched({22, 4}, {-22, -4}),
                                          {.Size = 27, .Tint = UiFactory::SoftWhite, .Bold = true});
    panel.Object().SetActive(false);
    return panel.Object().AddComponent<HomeToast>(label);
}

void HomeToast::Show(std::string_view message)
{
    // Stops the previous HideLater. A message shown 1 second after another would otherwise vanish
    // after 0.6 seconds instead of 1.6.
    StopAllRoutines();
    text.SetText(message);
    Object().SetActive(true);
    PremiumUiFactory::MoveToFront(Rect());
    PremiumUiMotion::Of(Rect()).PlayEntrance(18, 0.2f);
    StartRoutine(HideLater());
}

Routine HomeToast::HideLater()
{
    co_yield Wait::RealSeconds(SecondsShown);
    Object().SetActive(false);
}

} // namespace Vesperloom
