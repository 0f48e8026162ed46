/*
 * Shows the leaderboard modal as a row of tabs over one board. Every switch goes through ShowTab,
 * which drops the online board, clears the content and builds tabs and board from nothing. The
 * local board is drawn at once from the run history, while the world and weekly boards are handed
 * to an OnlineBoard that lives until the next switch or until the modal's cleanup runs.
 */
#include "Presentation/Home/LeaderboardModal.h"

#include "Base/Strings.h"
#include "Meta/PlayerProfileService.h"
#include "Meta/RunHistoryService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/BoardUi.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/OnlineBoard.h"

#include <fmt/core.h>

namespace Vesperloom {

using GameUiSkin::MutedBrown;
using GameUiSkin::WarmBrown;
using ModalUi::Line;

LeaderboardModal::LeaderboardModal(HomeSceneContext& homeScreen) : home(homeScreen) {}

// Defined here, where OnlineBoard is a complete type, because the unique_ptr's deleter needs it.
// The header only declares that class.
LeaderboardModal::~LeaderboardModal() = default;

void LeaderboardModal::Show()
{
    home.ShowModal(ModalTitles::Leaderboard);
    // Without this an online board would outlive the modal it was built into. The callback
    // captures this object, which must therefore still exist when the modal goes.
    home.SetModalCleanup([this] { CancelLeaderboardLoad(); });
    ShowTab(LeaderboardTab::Local);
}

void LeaderboardModal::ShowTab(LeaderboardTab tab)
{
    // The old board goes before the content it was given is emptied. A call for the tab already on
    // screen is not skipped, so it rebuilds the board.
    CancelLeaderboardLoad();
    home.ClearModalContent();
    BuildLeaderboardTabs(tab);
    if (tab == LeaderboardTab::Local) {
        BuildLocalLeaderboard();
        return;
    }

    leaderboardLoad = std::make_unique<OnlineBoard>(home.App(), home.ModalContent());
    if (tab == LeaderboardTab::World)
        leaderboardLoad->ShowGlobalLeaderboard();
    else
        leaderboardLoad->ShowWeeklyAwakeningLeaderboard();
}

void LeaderboardModal::CancelLeaderboardLoad()
{
    leaderboardLoad.reset();
}

void LeaderboardModal::BuildLeaderboardTabs(LeaderboardTab selected)
{
    static constexpr struct {
        LeaderboardTab Tab;
        const char* Name;
        const char* Caption;
        Anchors Place;
    } Tabs[] = {
        {LeaderboardTab::Local, "LocalTab", "LOCAL", {{0.02f, 0.9f}, {0.32f, 0.985f}}},
        {LeaderboardTab::World, "WorldTab", "WORLD", {{0.35f, 0.9f}, {0.65f, 0.985f}}},
        {LeaderboardTab::Weekly, "WeeklyTab", "WEEKLY", {{0.68f, 0.9f}, {0.98f, 0.985f}}},
    };
    for (const auto& entry : Tabs) {
        // Each callback copies its own tab value. Running it clears the content that holds the
        // button itself, and ShowTab then builds a new row with the new selection.
        auto& button = PremiumUiFactory::Button(
            entry.Name, home.ModalContent(), entry.Caption, entry.Place, [this, tab = entry.Tab] { ShowTab(tab); },
            {.FontSize = 26, .Shape = PremiumButtonShape::Wide, .Role = PremiumButtonRole::Secondary});
        PremiumUiFactory::SetSelected(button, entry.Tab == selected);
    }
}

void LeaderboardModal::BuildLocalLeaderboard()
{
    BuildRunHistoryHeader();
    // The order is taken as it comes: the first run gets rank 1. An empty history swaps the list
    // for a hint, but header and footer stay.
    const auto runs = home.App().RunHistory().GetBestRuns(BoardUi::Length);
    if (runs.empty()) {
        BuildEmptyState();
    } else {
        auto& list = BoardUi::List("LocalLeaderboardScroll", home.ModalContent());
        for (int index = 0; index < std::ssize(runs); ++index)
            BuildRunHistoryRow(index, runs[index], list);
    }
    BoardUi::Footer("RunHistoryFooterPill", home.ModalContent(), "LOCAL SCORES  -  ON THIS DEVICE");
}

void LeaderboardModal::BuildRunHistoryHeader()
{
    AppBootstrapper& app = home.App();
    auto& header = PremiumUiFactory::Panel("RunHistoryHeader", home.ModalContent(), BoardUi::HeaderPlace);
    ModalUi::AvatarCard("RunHistoryPortrait", header, {{0.035f, 0.1f}, {0.225f, 0.9f}},
                        app.Profile().GetAvatarDefinition(), 122);

    Line("Player", header, app.Profile().DisplayName(), {{0.27f, 0.48f}, {0.63f, 0.84f}}, 37, WarmBrown,
         TextAlignment::Left);
    Line("Label", header, "PERSONAL BEST", {{0.27f, 0.2f}, {0.64f, 0.47f}}, 23, MutedBrown, TextAlignment::Left);
    // The best score comes from the save and not from the listed runs, so it is shown even when
    // the history is empty.
    Line("Best", header, FormatN0(app.Save().BestScore), {{0.66f, 0.18f}, {0.95f, 0.84f}}, 49, WarmBrown);
}

void LeaderboardModal::BuildRunHistoryRow(int index, const RunHistoryEntryData& run, RectTransform& list)
{
    const AppBootstrapper& app = home.App();
    auto& row = BoardUi::Row(fmt::format("RunHistory_{}", index + 1), list, app.CurrentTheme(),
                             {.Index = index,
                              .Rank = index + 1,
                              .RankLeft = 0.02f,
                              .RankSize = 33,
                              .CreatureName = "Creature",
                              .CreatureSize = 70,
                              .Creature = app.PieceCatalog().GetByLevel(run.HighestLevel)});
    Line("Score", row, FormatN0(run.Score), {{0.29f, 0.27f}, {0.56f, 0.9f}}, 39, WarmBrown, TextAlignment::Left);
    Line("Details", row, fmt::format("{}  -  L{}", ToUpper(RunModeName(run.Mode)), run.HighestLevel),
         {{0.53f, 0.48f}, {0.96f, 0.9f}}, 23, WarmBrown, TextAlignment::Right);
    // With 42 merges and a best combo of 5 the line reads 42 MERGES  -  COMBO x5.
    Line("Stats", row, fmt::format("{} MERGES  -  COMBO x{}", run.MergeCount, run.BestCombo),
         {{0.53f, 0.1f}, {0.96f, 0.49f}}, 21, MutedBrown, TextAlignment::Right);
}

void LeaderboardModal::BuildEmptyState()
{
    RectTransform& content = home.ModalContent();
    PremiumUiFactory::Icon("EmptyTrophy", content, PremiumIconKind::Goals, Pin{{0.5f, 0.54f}, Square(190)});
    Line("EmptyTitle", content, "YOUR FIRST RECORD AWAITS", {{0.08f, 0.38f}, {0.92f, 0.48f}}, 38, WarmBrown);
    Line("EmptyHint", content, "FINISH A RUN TO SAVE IT HERE", {{0.08f, 0.31f}, {0.92f, 0.38f}}, 25, MutedBrown);
}

} // namespace Vesperloom
