/*
 * Presents the result of a finished run on a pop-up that is built once and refilled for each run.
 * OnRunStarted has to be called before the run changes the save, because it notes the best score
 * and the coins of that moment. Show later compares the result with those notes to choose the
 * title and the feedback and to work out the coins gained. The two buttons only call the actions
 * handed to the constructor.
 */
#include "Presentation/Game/GameOverOverlay.h"

#include "Base/Strings.h"
#include "Core/IHapticsService.h"
#include "Core/RunRecapText.h"
#include "Infrastructure/AudioService.h"
#include "Meta/AchievementService.h"
#include "Meta/DailyChallengeService.h"
#include "Meta/MissionService.h"
#include "Presentation/AppBootstrapper.h"
#include "Presentation/Toolkit/PremiumUiFactory.h"

#include <fmt/core.h>

namespace Vesperloom {

using PremiumUiFactory::Button;
using PremiumUiFactory::Icon;
using PremiumUiFactory::Label;

GameOverOverlay::GameOverOverlay(AppBootstrapper& bootstrap, RectTransform& overlayRoot, std::function<void()> restart,
                                 std::function<void()> goHome)
    : app(bootstrap), popup(Popup::Build("GameOverOverlay", overlayRoot,
                                         {.Dim = {0.1f, 0.12f, 0.18f, 0.73f},
                                          .PanelName = "GameOverPanel",
                                          .Panel = {{0.11f, 0.18f}, {0.89f, 0.82f}},
                                          .Banner = {{0.11f, 0.86f}, {0.89f, 1.01f}},
                                          .Title = "RUN COMPLETE"}))
{
    BuildResult();
    BuildButtons(std::move(restart), std::move(goHome));
}

// Keeps pointers to the score, reward and statistics labels, whose first texts are placeholders
// until Show fills them.
void GameOverOverlay::BuildResult()
{
    RectTransform& panel = popup.Panel();
    Label("ScoreLabel", panel, "SCORE", {{0.08f, 0.66f}, {0.92f, 0.73f}},
          {.Size = 28, .Tint = PremiumUiFactory::Muted, .Bold = true});
    gameOverScore =
        &Label("Score", panel, "0", {{0.06f, 0.48f}, {0.94f, 0.67f}},
               {.Size = 86, .Tint = app.CurrentTheme().Secondary, .Bold = true, .Shadow = {0, 0.18f, 0.3f, 0.9f}});

    auto& pill = PremiumUiFactory::Panel("RewardPill", panel, {{0.23f, 0.39f}, {0.77f, 0.48f}});
    Icon("Coin", pill, PremiumIconKind::Coin, Pin{{0.15f, 0.5f}, Square(36)});
    gameOverReward =
        &Label("Reward", pill, "", {{0.23f, 0}, {0.9f, 1}},
               {.Size = 31, .Tint = {1, 0.8f, 0.36f}, .Alignment = TextAlignment::Right, .Bold = true, .MinSize = 19});

    gameOverStats = &Label("RunStats", panel, "", {{0.06f, 0.315f}, {0.94f, 0.405f}},
                           {.Size = 25, .Tint = GameUiSkin::WarmBrown, .Bold = true, .MinSize = 17, .Wrap = true});
}

void GameOverOverlay::BuildButtons(std::function<void()> restart, std::function<void()> goHome)
{
    auto& again = Button("Restart", popup.Panel(), "PLAY AGAIN", {{0.12f, 0.2f}, {0.88f, 0.34f}}, std::move(restart),
                         {.FontSize = 40, .Shape = PremiumButtonShape::Wide, .Role = PremiumButtonRole::Primary});
    Icon("RestartIcon", again, PremiumIconKind::Restart, Pin{{0.78f, 0.5f}, Square(40)});

    auto& home = Button("Home", popup.Panel(), "HOME", {{0.12f, 0.055f}, {0.88f, 0.17f}}, std::move(goHome),
                        {.Accent = app.CurrentTheme().Secondary, .FontSize = 29});
    Icon("HomeIcon", home, PremiumIconKind::Home, Pin{{0.76f, 0.5f}, Square(34)});
}

// By the time the result is shown the save may already hold the new best score, so the old one has
// to be remembered here.
void GameOverOverlay::OnRunStarted()
{
    bestScoreAtRunStart = app.Save().BestScore;
    coinsAtRunStart = app.Save().Coins;
    popup.Hide();
}

void GameOverOverlay::Show(const RunResult& result)
{
    // A tie does not count: with 5000 as the best at the start, 5000 is no record and 5001 is.
    const bool newBest = result.Score > bestScoreAtRunStart;
    popup.Title().SetText(RunRecapText::Title(result.Mode, newBest));
    gameOverScore->SetText(FormatN0(result.Score));
    gameOverReward->SetText(RewardLine(result));
    gameOverStats->SetText(StatsLines(result));

    app.Audio().PlayUi(newBest ? 1.16f : 1.02f);
    app.Haptics().Pulse(newBest ? HapticStrength::Medium : HapticStrength::Light);
    popup.Show(48, 0.32f);
}

// Builds the coin line from the larger of two amounts. With 200 coins at the start, 350 now and
// 120 earned by the run, it says 150. If the balance is only 180 because coins were spent, the
// growth of 20 loses to the 120 earned. The subtraction is done in 64 bits, so it cannot overflow,
// and the result is never less than what the run earned.
std::string GameOverOverlay::RewardLine(const RunResult& result) const
{
    const auto& missions = app.Missions().Active();
    // Counts the active missions whose Completed flag is set; the status text gets this number and
    // the total.
    const auto completed = std::ranges::count(missions, true, &MissionProgress::Completed);
    const std::string status = RunRecapText::Status(app.Daily().CanClaim(), app.Achievements().HasClaimableRewards(),
                                                    static_cast<int>(completed), static_cast<int>(missions.size()));

    // The growth of the balance also counts what the missions paid along the way.
    const auto coins = std::max<std::int64_t>(std::int64_t{app.Save().Coins} - coinsAtRunStart, result.EarnedCoins);
    // The dash appears only with a status after it, so an empty status leaves just the coins.
    return fmt::format("+{} COINS{}{}", FormatN0(coins), status.empty() ? "" : "  -  ", status);
}

std::string GameOverOverlay::StatsLines(const RunResult& result) const
{
    // A run that reached no level is treated as level 1. If the catalog has no creature of that
    // level, the line names SPARK instead of following a null pointer.
    const PieceDefinition* top = app.PieceCatalog().GetByLevel(std::max(1, result.HighestLevel));
    // Only the awakenings have a singular: 1 gives AWAKENING, while 0 and 2 give AWAKENINGS.
    // Merges and drops keep the plural for any number.
    return fmt::format("TOP {}  -  {} MERGES  -  COMBO x{}\n{} AWAKENING{}  -  {} DROPS",
                       top ? ToUpper(top->DisplayName) : "SPARK", FormatN0(result.MergeCount), result.BestCombo,
                       FormatN0(result.AwakeningCount), result.AwakeningCount == 1 ? "" : "S",
                       FormatN0(result.DropCount));
}

} // namespace Vesperloom
