/*
 * Queues messages and shows them one at a time on a single shared panel. ShowToast adds to the
 * queue and starts the routine only if it is idle; a running routine picks up new messages by
 * itself.
 */
#include "Presentation/Game/HudToast.h"

#include "Base/Strings.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Presentation/Game/FadeOut.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

HudToast& HudToast::Build(RectTransform& overlayRoot)
{
    auto& panel = PremiumUiFactory::Panel("Toast", overlayRoot, {{0.13f, 0.69f}, {0.87f, 0.765f}});
    // The group lets touches through to what lies below, and its alpha is what the fade drives.
    panel.Object().AddComponent<CanvasGroup>().BlocksRaycasts = false;
    auto& label = PremiumUiFactory::Label("Label", panel, "", Stretched({24, 4}, {-24, -4}),
                                          {.Size = 32, .Tint = UiFactory::SoftWhite, .Bold = true});
    panel.Object().SetActive(false);

    // On the panel's slot, because the routine must go on while the panel is off between two messages.
    return panel.Object().Parent()->AddComponent<HudToast>(panel, label);
}

void HudToast::ShowToast(std::string message)
{
    if (IsBlank(message))
        return;
    toastQueue.push(std::move(message));
    if (!toastRoutine.IsRunning())
        toastRoutine = StartRoutine(ShowQueued());
}

Routine HudToast::ShowQueued()
{
    while (!toastQueue.empty()) {
        // The text is handed over before the pop, because pop destroys the string that front
        // refers to.
        toastText.SetText(toastQueue.front());
        toastQueue.pop();
        toastRoot.Object().SetActive(true);
        PremiumUiFactory::MoveToFront(toastRoot);
        PremiumUiMotion::Of(toastRoot).PlayEntrance(20, 0.2f);

        // Real time, so a message also runs out while game time stands still.
        co_yield Wait::RealSeconds(1.35f);
        co_yield FadeOut(&toastRoot.Object().GetComponent<CanvasGroup>()->Alpha, 3);
        toastRoot.Object().SetActive(false);
        co_yield Wait::RealSeconds(0.08f);
    }
}

} // namespace Vesperloom
