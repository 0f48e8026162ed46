/*
 * Shows today's trial in the shared home popup and lets the player start it or collect its reward.
 * Show opens the popup, fills it from the daily service from top to bottom, and applies the
 * popup's template last. Nothing is kept between openings: each state is read again from the
 * service, so a claim, whether it succeeds or not, ends in another call of Show that redraws
 * everything.
 */
#include "Presentation/Home/DailyChallengeModal.h"

#include "Base/Strings.h"
#include "Meta/CurrencyService.h"
#include "Meta/DailyChallengeService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Presentation/Home/ModalUi.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

using GameUiSkin::MutedBrown;
using GameUiSkin::WarmBrown;
using ModalUi::Line;

constexpr Color BestGreen{0.17f, 0.66f, 0.3f};
constexpr Color StatusGreen{0.14f, 0.6f, 0.28f};

// A claimed reward is tested before a claimable one, and progress is what remains when neither
// holds.
std::string StatusText(const DailyChallengeService& daily)
{
    if (daily.IsClaimedToday())
        return "REWARD CLAIMED";
    if (daily.CanClaim())
        return "COMPLETE - READY TO CLAIM";
    // The best value is capped at the target, so a best of 720 against a target of 500 reads 500 /
    // 500. The card's own best value is shown uncapped.
    return fmt::format("PROGRESS  {} / {}", FormatN0(std::min(daily.BestValueToday(), daily.TargetValue())),
                       FormatN0(daily.TargetValue()));
}

void BuildRules(RectTransform& content, const DailyChallengeService& daily)
{
    UiFactory::Picture("DailyChallengeIllustration", content, Pin{{0.5f, 0.93f}, Square(210)},
                       GameUiSkin::DailyChallengeIllustration());
    Line("DailyIntro", content, "ONE SEEDED QUEUE - A NEW TRIAL EACH DAY", {{0.06f, 0.69f}, {0.94f, 0.745f}}, 27,
         MutedBrown);
    Line("DailyModifierTitle", content, daily.ModifierTitle(), {{0.08f, 0.8f}, {0.92f, 0.85f}}, 27, WarmBrown);
    Line("DailyModifierDescription", content, daily.ModifierDescription(), {{0.08f, 0.755f}, {0.92f, 0.8f}}, 23,
         MutedBrown);
}

void BuildQuestCard(RectTransform& content, const DailyChallengeService& daily)
{
    auto& card = PremiumUiFactory::StretchableCard("DailyQuestCard", content, {{0.07f, 0.39f}, {0.93f, 0.66f}}, 0.025f);
    Line("QuestCaption", card, daily.TrialTitle(), {{0.08f, 0.72f}, {0.92f, 0.91f}}, 30, WarmBrown);
    PremiumUiFactory::Icon("QuestIcon", card, PremiumIconKind::Goals, Pin{{0.14f, 0.43f}, Square(82)});
    Line("TargetCaption", card, daily.TrialObjective(), {{0.27f, 0.52f}, {0.57f, 0.66f}}, 21, MutedBrown);
    Line("TargetValue", card, FormatN0(daily.TargetValue()), {{0.25f, 0.29f}, {0.59f, 0.52f}}, 52, WarmBrown);
    Line("BestCaption", card, "BEST TODAY", {{0.59f, 0.52f}, {0.91f, 0.66f}}, 23, MutedBrown);
    // This colour follows completion alone, while the status line below follows the claim.
    Line("BestValue", card, FormatN0(daily.BestValueToday()), {{0.59f, 0.29f}, {0.91f, 0.52f}}, 52,
         daily.IsCompletedToday() ? BestGreen : WarmBrown);
    Line("QuestStatus", card, StatusText(daily), {{0.1f, 0.2f}, {0.9f, 0.34f}}, 22,
         daily.IsClaimedToday() || daily.CanClaim() ? StatusGreen : MutedBrown);
}

void BuildRewardBadge(RectTransform& content, int coins)
{
    auto& badge = PremiumUiFactory::CounterBadge("DailyRewardBadge", content, {{0.22f, 0.275f}, {0.78f, 0.375f}});
    PremiumUiFactory::Icon("Coin", badge, PremiumIconKind::Coin, Pin{{0.2f, 0.52f}, Square(58)});
    Line("Reward", badge, fmt::format("+{} COINS", coins), {{0.24f, 0.05f}, {0.94f, 0.95f}}, 31, WarmBrown);
}

} // namespace

// Safe to call while the popup is already open, since ShowModal clears the content before the new
// widgets are built.
void DailyChallengeModal::Show()
{
    home.ShowModal(ModalTitles::DailyChallenge);

    const DailyChallengeService& daily = home.App().Daily();
    BuildRules(home.ModalContent(), daily);
    BuildQuestCard(home.ModalContent(), daily);
    BuildRewardBadge(home.ModalContent(), daily.RewardCoins());
    BuildActionButton();
    // ShowModal has applied the template once already, but to empty content. It has to be applied
    // again now that the widgets exist.
    home.ApplyModalTemplate();
}

// Builds one of two buttons in the same place. While a reward waits, the claim button stands
// instead of the play button, so the player collects it before playing again from here.
void DailyChallengeModal::BuildActionButton()
{
    constexpr Anchors place{{0.14f, 0.1f}, {0.86f, 0.245f}};
    const DailyChallengeService& daily = home.App().Daily();

    if (daily.CanClaim()) {
        auto& claim = PremiumUiFactory::Button("ClaimDaily", home.ModalContent(), "CLAIM REWARD", place,
                                               [this] { ClaimDailyChallenge(); },
                                               {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 41});
        PremiumUiFactory::Icon("Coin", claim, PremiumIconKind::Coin, Pin{{0.16f, 0.52f}, Square(42)});
    } else {
        auto& play = PremiumUiFactory::Button(
            "PlayDaily", home.ModalContent(), daily.IsClaimedToday() ? "PLAY AGAIN" : "PLAY DAILY", place,
            [this] { home.PlayDaily(); }, {.Accent = GameUiSkin::Lime, .Primary = true, .FontSize = 42});
        PremiumUiFactory::Icon("Play", play, PremiumIconKind::Play, Pin{{0.83f, 0.52f}, Square(40)});
    }
}

// On success the popup gives way to the reward presentation and Show is handed over as the way
// back. On failure Show runs at once, so the card and the button match what the service now says.
void DailyChallengeModal::ClaimDailyChallenge()
{
    // Read before TryClaim, because the coin counter rolls up from the old balance. CelebrateClaim
    // reads the new one itself: 120 coins and a grant of 50 make it roll from 120 to 170.
    const int previousCoins = home.App().Currency().Coins();
    if (const auto granted = home.App().Daily().TryClaim())
        home.CelebrateClaim(*granted, previousCoins, [this] { Show(); });
    else
        Show();
}

} // namespace Vesperloom
