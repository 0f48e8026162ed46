#include "Core/IClock.h"
#include "Screens/Screens.h"
#include "Screens/WellPlayedSave.h"
#include "Support/ScriptedPhone.h"

namespace Vesperloom {

namespace {

TestGameOptions VeteranAtHome(const ScreenInfo& screen)
{
    return {.scene = SceneNames::Home, .save = WellPlayedSave, .screen = screen};
}

void TapAndSettle(TestGame& game, std::string_view path)
{
    game.Tap(path);
    game.Run(0.6);
}

} // namespace

TEST_P(Screens, Home)
{
    TestGame game(VeteranAtHome(GetParam()));
    game.Run(1);
    Capture(game, "home");
}

TEST_P(Screens, HomeDaily)
{
    TestGame game(VeteranAtHome(GetParam()));
    TapAndSettle(game, "Daily");
    Capture(game, "daily");

    SaveData& save = game.App().Save();
    save.DailyProgressDate = save.LastDailyCompletedDate = game.App().Clock().LocalDateKey();
    save.DailyBestValue = 1'234'567;
    game.PressBack();
    TapAndSettle(game, "Daily");
    Capture(game, "daily-complete");
}

TEST_P(Screens, HomeLoginRewards)
{
    PhoneGame game(VeteranAtHome(GetParam()));
    game.WaitForAd();
    TapAndSettle(game, "LoginReward");
    Capture(game, "login");

    game.Tap("ClaimDouble");
    game.FinishAd(AdEnding::Failed);
    game.Run(0.6);
    Capture(game, "login-toast");

    game.Run(1.5);
    TapAndSettle(game, "Claim");
    Capture(game, "celebration");

    game.Tap("RewardCelebration");
    game.Run(2);
    Capture(game, "login-claimed");
}

TEST_P(Screens, HomeMoonlight)
{
    TestGame game(VeteranAtHome(GetParam()));
    game.App().Save().LoginDayIndex = 6;
    TapAndSettle(game, "LoginReward");
    Capture(game, "login-finale");

    game.Tap("Claim");
    game.Tap("RewardCelebration");
    game.Run(2);
    game.PressBack();
    TapAndSettle(game, "Atelier");
    game.Tap("Theme_moonlight/ThemeAction");
    game.Run(1);
    Capture(game, "home-moonlight");
}

TEST_P(Screens, HomeAtelier)
{
    PhoneGame game(VeteranAtHome(GetParam()));
    game.WaitForAd();
    TapAndSettle(game, "Atelier");
    Capture(game, "atelier-worlds");

    TapAndSettle(game, "CreaturesTab");
    Capture(game, "atelier-creatures");

    for (int view = 0; view < 2; ++view) {
        game.WaitForAd();
        game.Tap("CreatureSet_core/CreatureSetAction");
        game.FinishAd(AdEnding::Rewarded);
    }
    Capture(game, "celebration-set");
}

TEST_P(Screens, HomeSettings)
{
    PhoneGame game(VeteranAtHome(GetParam()));
    game.WaitForAd();
    TapAndSettle(game, "Settings");
    Capture(game, "settings");
}

} // namespace Vesperloom
