/*
 * Builds a popup as a veil that holds a panel with its banner and title, and shows it on demand.
 * Build gives the panel the motion component that Show later plays.
 */
#include "Presentation/Toolkit/Popup.h"

#include "Presentation/Toolkit/PremiumUiFactory.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"

namespace Vesperloom {

Popup& Popup::Build(std::string_view name, RectTransform& parent, const PopupOptions& options)
{
    auto& veil = UiFactory::Image(name, parent, Stretch, {.Tint = options.Dim});
    // The rest is built below the veil, so switching off this one object hides the whole popup.
    veil.Object().SetActive(false);

    auto& panel = PremiumUiFactory::PopupPanel(options.PanelName, veil, options.Panel);
    panel.Object().AddComponent<PremiumUiMotion>();
    auto& banner = PremiumUiFactory::TitleBanner(options.BannerName, panel, options.Banner);
    // The title may shrink to 70 percent of its size, from the default 43 down to about 30.
    auto& title = PremiumUiFactory::Label("Title", banner, options.Title, options.TitlePlace,
                                          {.Size = options.TitleSize,
                                           .Bold = true,
                                           .MinSize = options.TitleSize * 0.7f,
                                           .Outline = PremiumUiFactory::Outline(GameUiSkin::WarmBrown)});
    // An empty function tests false; such a popup has no button and has to be hidden by its owner.
    if (options.OnClose)
        PremiumUiFactory::IconButton("Close", panel, PremiumIconKind::Close, options.ClosePlace, options.OnClose);
    return veil.Object().AddComponent<Popup>(panel, title);
}

RectTransform& Popup::Panel() const
{
    return panel;
}

void Popup::Show(float distance, float duration)
{
    Object().SetActive(true);
    Object().MoveToFront();
    PremiumUiMotion::Of(panel).PlayEntrance(distance, duration);
}

} // namespace Vesperloom
