/*
 * Lists the player's achievements in the shared home popup, in two sections, and pays out the
 * completed ones. The whole list is built from one snapshot of the progress, and a row gets either
 * a claim button or a reward badge. A claim goes to the achievement service, starts the reward
 * presentation from the claimed row, and then rebuilds the content and restores the scroll
 * position. The list pointer is replaced by each rebuild, so it must not be held across one.
 */
#include "Presentation/Home/GoalsModal.h"

#include "Base/Strings.h"
#include "Engine/Ui/LayoutRules.h"
#include "Engine/Ui/ScrollView.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Infrastructure/AudioService.h"
#include "Meta/AchievementService.h"
#include "Meta/CurrencyService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"
#include "Presentation/Home/RewardPresentationController.h"
#include "Presentation/Toolkit/GameUiKit.h"

#include <fmt/core.h>

namespace Vesperloom {

using GameUiSkin::MutedBrown;
using GameUiSkin::WarmBrown;
using ModalUi::Line;

namespace {

constexpr Color IntroGreen{0.14f, 0.56f, 0.22f};
constexpr Color ReadyGreen{0.12f, 0.58f, 0.2f};

// The plural follows the count: 1 gives "1 REWARD READY TO CLAIM" and 3 gives "3 REWARDS READY TO
// CLAIM". At zero the line becomes a general hint in a muted colour.
void BuildIntro(RectTransform& content, std::ptrdiff_t claimable)
{
    const std::string text = claimable > 0
                                 ? fmt::format("{} REWARD{} READY TO CLAIM", claimable, claimable == 1 ? "" : "S")
                                 : "COMPLETE GOALS AND COLLECT COINS";
    Line("GoalIntro", content, text, {{0.04f, 0.91f}, {0.96f, 0.985f}}, 25, claimable > 0 ? IntroGreen : MutedBrown);
}

void BuildGoalsSectionHeader(RectTransform& list, std::string_view title, std::string_view subtitle, Color accent)
{
    // The object's name is the title without its spaces, so "AWAKENING ROAD" becomes
    // "AWAKENINGROADHeader".
    std::string name = fmt::format("{}Header", title);
    std::erase(name, ' ');
    // The accent is passed by value, so making it faint here leaves the theme's own colour as it
    // was.
    accent.A = 0.13f;
    auto& plate = UiFactory::Image("Plate", UiFactory::ListRow(name, list, 102), {{0.02f, 0.08f}, {0.98f, 0.92f}},
                                   {.Picture = RuntimeSpriteLibrary::RoundedRect(),
                                    .Tint = accent,
                                    .Type = ImageType::Sliced,
                                    .RaycastTarget = false});
    Line("Title", plate, title, {{0.05f, 0.43f}, {0.95f, 0.9f}}, 31, WarmBrown, TextAlignment::Left);
    Line("Subtitle", plate, subtitle, {{0.05f, 0.08f}, {0.95f, 0.48f}}, 19, MutedBrown, TextAlignment::Left);
}

// Claimed is tested first, then claimable, so the progress numbers are shown only for a goal that
// is neither.
std::string ProgressText(const AchievementProgress& goal)
{
    if (goal.Claimed)
        return "CLAIMED";
    if (goal.Claimable())
        return fmt::format("READY  +{} COINS", FormatN0(goal.RewardCoins));
    return fmt::format("PROGRESS  {} / {}", FormatN0(goal.Current), FormatN0(goal.Target));
}

void BuildRewardBadge(RectTransform& row, const AchievementProgress& goal)
{
    auto& badge = PremiumUiFactory::CounterBadge("RewardBadge", row, {{0.72f, 0.2f}, {0.96f, 0.8f}});
    // The check mark needs both a claimed goal and a picture in the catalog. If the picture is
    // missing, a claimed goal falls back to the coin and the amount.
    if (const SpriteRef check = GameUiKit::Catalog().ClaimedCheck; goal.Claimed && check) {
        UiFactory::Picture("ClaimedCheck", badge, Pin{Middle, Square(50)}, check);
        return;
    }
    PremiumUiFactory::Icon("Coin", badge, PremiumIconKind::Coin, Pin{{0.22f, 0.52f}, Square(42)});
    Line("Reward", badge, std::to_string(goal.RewardCoins), {{0.34f, 0.12f}, {0.88f, 0.92f}}, 27, WarmBrown,
         TextAlignment::Right);
}

// The list lies inside its scroll view, so the view is looked up among the parents. The result is
// not tested for null: the list must come from UiFactory::VerticalScroll.
ScrollView& ScrollOf(const RectTransform& list)
{
    return *list.Object().GetComponentInParent<ScrollView>();
}

} // namespace

void GoalsModal::Show()
{
    home.ShowModal(ModalTitles::Goals);
    BuildGoalsContent();
}

// Used both for opening and after a claim. It does not open the popup itself, so the popup must
// already show the goals.
void GoalsModal::BuildGoalsContent()
{
    AppBootstrapper& app = home.App();
    const auto goals = app.Achievements().GetProgress();
    // Run once with true and once with false over the same snapshot, so each goal lands in exactly
    // one section and keeps its order there.
    const auto buildRows = [&](bool awakening) {
        for (const AchievementProgress& goal : goals) {
            if (goal.Id.starts_with("awaken_") == awakening)
                BuildGoalRow(goal);
        }
    };

    // Destroys the old rows and the old list, so references to them end here. The list pointer is
    // set again two statements below.
    home.ClearModalContent();
    BuildIntro(home.ModalContent(), std::ranges::count_if(goals, &AchievementProgress::Claimable));
    list = &UiFactory::VerticalScroll("GoalsScroll", home.ModalContent(), {{0, 0.02f}, {1, 0.9f}}, {.Spacing = 18});

    BuildGoalsSectionHeader(*list, "AWAKENING ROAD",
                            app.Save().Lifetime.TotalAwakenings > 0
                                ? "GOLDEN CREATURES UNLOCKED  -  RARE DROPS SCORE x2"
                                : "AWAKEN ONCE TO UNLOCK RARE GOLDEN CREATURES",
                            PremiumUiFactory::Gold);
    buildRows(true);
    BuildGoalsSectionHeader(*list, "GLOBAL GOALS", "MASTER EVERY PART OF THE GARDEN", app.CurrentTheme().Secondary);
    buildRows(false);
    home.ApplyModalTemplate();
}

void GoalsModal::BuildGoalRow(const AchievementProgress& goal)
{
    auto& row = ModalUi::RowSurface("Goal_" + goal.Id, *list, 172);
    PremiumUiFactory::Icon("Icon", row, goal.Completed ? PremiumIconKind::Gift : PremiumIconKind::Goals,
                           Pin{{0.08f, 0.54f}, Square(64)});
    Line("Description", row, goal.Description, {{0.16f, 0.46f}, {0.7f, 0.94f}}, 27, WarmBrown, TextAlignment::Left);
    Line("Progress", row, ProgressText(goal), {{0.16f, 0.22f}, {0.7f, 0.54f}}, 24,
         goal.Claimable() ? ReadyGreen : WarmBrown, TextAlignment::Left);
    // The claim button and the badge share the right end of the row, so only one of them is built.
    if (!goal.Claimable()) {
        BuildRewardBadge(row, goal);
        return;
    }
    // The goal belongs to a snapshot that is gone once BuildGoalsContent returns, so the handler
    // copies its ID. The row can be held by reference because the button is its child.
    PremiumUiFactory::Button(
        "ClaimButton", row, "CLAIM", {{0.72f, 0.14f}, {0.97f, 0.86f}},
        [this, id = goal.Id, &row] { ClaimGoal(id, row); },
        {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 26, .Shape = PremiumButtonShape::Wide});
}

// The source row is valid only until the rebuild further down, so the presentation, which starts
// from it, has to be launched first.
void GoalsModal::ClaimGoal(std::string goalId, const RectTransform& source)
{
    AppBootstrapper& app = home.App();
    // The balance has to be read before TryClaim, as the rolling counter needs both the old and
    // the new one.
    const int coinsBefore = app.Currency().Coins();
    const auto grant = app.Achievements().TryClaim(goalId);
    // A refused claim leaves the list as it is and only tells the player.
    if (!grant) {
        home.ShowToast("THIS REWARD IS NOT READY");
        return;
    }

    app.Audio().PlayUi(1.08f);
    home.RewardPresenter().ShowInstant(*grant, source, home.CoinTarget(),
                                       {&home.CoinText(), coinsBefore, app.Currency().Coins()},
                                       [this] { home.RefreshHeader(); });

    // The player is looking at the claimed row, so the new list opens where the old one stood.
    const float offset = ScrollOf(*list).Offset();
    BuildGoalsContent();
    // The new rows are laid out before scrolling, so that the offset is applied to a list that
    // already has its full height.
    list->Object().GetComponent<VerticalLayout>()->Apply();
    // The scroll view is looked up again, because the one that gave the offset was destroyed with
    // the old content.
    ScrollOf(*list).ScrollTo(offset);
}

} // namespace Vesperloom
