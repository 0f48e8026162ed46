/*
 * Fills the home screen's modal with the shared settings panel, a continue button that closes it
 * and a line of small print. The callbacks hold the home screen by reference, so it must outlive
 * the buttons.
 */
#include "Presentation/Home/HomeSettingsModal.h"

#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Toolkit/SettingsPanelBuilder.h"

namespace Vesperloom {

void HomeSettingsModal::Show(HomeSceneContext& home)
{
    home.ShowModal(ModalTitles::Settings);

    RectTransform& content = home.ModalContent();
    SettingsPanelBuilder::Build(
        content, home.App(), [&home] { home.ShowThemeGallery(); }, 0.73f, 0.44f, 0.56f);
    PremiumUiFactory::Button("Continue", content, "CONTINUE", {{0.19f, 0.25f}, {0.81f, 0.39f}},
                             [&home] { home.CloseModal(); },
                             {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 42});
    ModalUi::Line("Local", content, "LOCAL SAVE - NO WALLET REQUIRED - V0.1", {{0.08f, 0.08f}, {0.92f, 0.18f}}, 23,
                  GameUiSkin::MutedBrown);
    // Last, because a child added after this call would miss the template.
    home.ApplyModalTemplate();
}

} // namespace Vesperloom
