/*
 * Leads a new player through a fixed table of pages in one popup that is redrawn for each page.
 * ShowTutorial starts at the first page and pauses the session; the Next button moves on until the
 * last page, where it completes the tutorial instead. Completing closes the popup, records the
 * fact in the save and resumes the session, so each pause made here is matched by a resume.
 */
#include "Presentation/Game/TutorialOverlay.h"

#include "Gameplay/GameSessionController.h"
#include "Infrastructure/AudioService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/CreaturePortrait.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

struct Page {
    std::string_view Title;
    std::string_view Description;
    // Looked up in the piece catalogue when the page is drawn.
    int CreatureLevel;
};

constexpr Page Pages[] = {
    {"SLIDE TO AIM", "DRAG LEFT OR RIGHT\nTO CHOOSE YOUR POSITION", 1},
    {"RELEASE TO DROP", "LET GO TO DROP\nTHE CREATURE INTO THE JAR", 1},
    {"MATCH TO EVOLVE", "TWO IDENTICAL CREATURES\nCREATE THE NEXT EVOLUTION", 2},
    {"UNLOCK & SURVIVE", "NEW MERGES JOIN YOUR DROP QUEUE\nSTAY BELOW THE DANGER LINE", 2},
};
// Follows the table: four pages make 3 the last index. Adding a page needs no change in the paging
// code.
constexpr std::size_t LastPage = std::size(Pages) - 1;

} // namespace

TutorialOverlay::TutorialOverlay(GameSessionController& gameSession, AppBootstrapper& bootstrap,
                                 RectTransform& overlayRoot)
    : session(gameSession), app(bootstrap), popup(Popup::Build("FirstRunTutorial", overlayRoot,
                                                               {.Dim = {0.08f, 0.1f, 0.17f, 0.78f},
                                                                .PanelName = "TutorialPanel",
                                                                .Panel = {{0.09f, 0.17f}, {0.91f, 0.83f}},
                                                                .Banner = {{0.12f, 0.86f}, {0.88f, 1.02f}},
                                                                .Title = Pages[0].Title,
                                                                .TitlePlace = {{0.12f, 0.24f}, {0.88f, 0.92f}}}))
{
    RectTransform& panel = popup.Panel();
    tutorialCreature = &CreaturePortrait::Build("Creature", panel, {{0.5f, 0.64f}, Square(238)});
    PremiumUiFactory::Icon("GestureArrow", panel, PremiumIconKind::Play, Pin{{0.5f, 0.46f}, Square(76)});
    tutorialDescription = &PremiumUiFactory::Label("Description", panel, "", {{0.08f, 0.29f}, {0.92f, 0.43f}},
                                                   {.Size = 31, .Tint = GameUiSkin::WarmBrown, .Bold = true});
    // DrawPage overwrites this text and the empty description before the popup is first shown.
    tutorialStep = &PremiumUiFactory::Label("Step", panel, "1 / 4", {{0.34f, 0.22f}, {0.66f, 0.28f}},
                                            {.Size = 23, .Tint = GameUiSkin::MutedBrown, .Bold = true});
    const auto& next =
        PremiumUiFactory::Button("Next", panel, "NEXT", {{0.17f, 0.07f}, {0.83f, 0.2f}}, [this] { AdvanceTutorial(); },
                                 {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 40});
    // Kept because the caption changes on the last page.
    tutorialNextLabel = &PremiumUiFactory::LabelOf(next);
}

void TutorialOverlay::ShowTutorial()
{
    // A second showing starts from the beginning, wherever the first one ended.
    tutorialPage = 0;
    DrawPage();

    // Open before the pause, so that the pause overlay knows to stay away.
    popup.Show(46, 0.32f);
    session.Pause();
}

void TutorialOverlay::CompleteTutorial()
{
    // Without this check, a call while the tutorial is closed would mark it as completed and
    // resume a run that was paused for another reason.
    if (!IsOpen())
        return;
    popup.Hide();
    // Set before Persist, so that the write includes it.
    app.Save().TutorialCompleted = true;
    app.Persist();
    session.Resume();
}

void TutorialOverlay::AdvanceTutorial()
{
    app.Audio().PlayUi();
    // Returning here keeps the index inside the table. From index 2 a press leads to index 3,
    // shown as 4 / 4; the next press completes the tutorial and does not advance.
    if (tutorialPage == LastPage) {
        CompleteTutorial();
        return;
    }
    ++tutorialPage;
    DrawPage();
    // The popup is already open. It is shown again for the new page with smaller values than at
    // the opening: 22 and 0.2 against 46 and 0.32.
    popup.Show(22, 0.2f);
}

void TutorialOverlay::DrawPage()
{
    const Page& page = Pages[tutorialPage];
    popup.Title().SetText(page.Title);
    tutorialDescription->SetText(page.Description);
    // The index counts from 0 and the player from 1, so index 0 reads 1 / 4.
    tutorialStep->SetText(fmt::format("{} / {}", tutorialPage + 1, std::size(Pages)));
    tutorialNextLabel->SetText(tutorialPage == LastPage ? "LET'S PLAY" : "NEXT");
    // If the catalogue has no such level, the portrait of the page before stays.
    if (const PieceDefinition* creature = app.PieceCatalog().GetByLevel(page.CreatureLevel))
        tutorialCreature->Show(*creature);
}

} // namespace Vesperloom
