/*
 * Photographs the states of the home scene, with one game living through each test. Most tests
 * start from the veteran's save, tap an object by its path, run until the screen has settled and
 * then capture. Each step builds on the one before, because an open dialog or a changed save
 * carries over to the next picture. Tests that need a phone's services use PhoneGame and wait for
 * an ad before the first tap.
 */
#include "Core/IClock.h"
#include "Screens/Screens.h"
#include "Screens/WellPlayedSave.h"
#include "Support/ScriptedPhone.h"
#include "Support/TestBackend.h"

namespace Vesperloom {

namespace {

TestGameOptions VeteranAtHome(const ScreenInfo& screen)
{
    return {.scene = SceneNames::Home, .save = WellPlayedSave, .screen = screen};
}

// A capture straight after the tap would show the screen before the game had run on, so this runs
// 0.6 further first.
void TapAndSettle(TestGame& game, std::string_view path)
{
    game.Tap(path);
    game.Run(0.6);
}

// The names cover a plain, a Cyrillic, an overlong and an empty one, so the rows show how each
// fits.
void FillBoards(TestBackend& backend)
{
    const char* names[] = {
        "Moss the Bold", "Tide", "Василиса", "Her Most Serene Highness of the Far Garden", "", "Pip"};
    std::vector<GlobalLeaderboardEntry> world;
    std::vector<WeeklyAwakeningLeaderboardEntry> weekly;
    for (int rank = 1; const char* name : names) {
        const std::string wallet = TestBackend::Wallet(rank);
        // Numbers fall with the rank: the third column goes from 10 at rank 1 to 0 at rank 6, and
        // 9'876'543 / 2 gives 4'938'271.
        world.push_back({rank, wallet, name, 12 - 2 * rank, 9'876'543 / rank, 12 - rank, 20 - rank});
        weekly.push_back({rank, wallet, name, 12 - 2 * rank, 1'234 / rank, 480 / rank, 8 - rank});
        ++rank;
    }
    backend.SetBoard(world);
    backend.SetWeeklyBoard(weekly);
    // Only rank 2 gets a domain name, so the boards show wallets with and without one.
    backend.NameWallet(TestBackend::Wallet(2), "tidewalker.skr");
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
    // The date comes from the game's own clock, so the challenge counts as completed today
    // whatever day the device shows.
    save.DailyProgressDate = save.LastDailyCompletedDate = game.App().Clock().LocalDateKey();
    save.DailyBestValue = 1'234'567;
    // The open dialog was shown before the save changed, so it is closed and opened again.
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
    // The plain claim below still needs an unclaimed reward, so this ad has to fail.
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
    // The index counts from zero: 2 in the veteran's save is day 3, so 6 is day 7.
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

    // The celebration is expected only after the second rewarded view, and each view waits for an
    // ad of its own.
    for (int view = 0; view < 2; ++view) {
        game.WaitForAd();
        game.Tap("CreatureSet_core/CreatureSetAction");
        game.FinishAd(AdEnding::Rewarded);
    }
    Capture(game, "celebration-set");
}

TEST_P(Screens, HomeAlbumGoalsAndShop)
{
    TestGame game(VeteranAtHome(GetParam()));
    for (const auto& [button, state] : {std::pair{"Collection", "album"}, {"Goals", "goals"}, {"Shop", "shop"}}) {
        TapAndSettle(game, std::string("Navigation/") + button);
        Capture(game, state);
        // Closes the dialog, so that the next navigation button can be tapped.
        game.PressBack();
    }
}

TEST_P(Screens, HomeBoardEmpty)
{
    TestGame game({.scene = SceneNames::Home, .screen = GetParam()});
    TapAndSettle(game, "Leaderboard");
    Capture(game, "board-empty");
}

TEST_P(Screens, HomeBoards)
{
    TestBackend backend;
    FillBoards(backend);
    TestGameOptions options = VeteranAtHome(GetParam());
    // The options keep a pointer, so the backend is declared before the game and outlives it.
    options.rigs = {&backend};
    TestGame game(options);
    const auto captureTab = [&](std::string_view tab, std::string_view state) {
        game.Tap(tab);
        game.WaitForNetwork();
        game.Run(0.3);
        Capture(game, state);
    };

    TapAndSettle(game, "Leaderboard");
    Capture(game, "board-local");
    captureTab("WorldTab", "board-world");
    captureTab("WeeklyTab", "board-weekly");
    backend.SetBoard({});
    captureTab("WorldTab", "board-world-empty");
    // The weekly board still has its rows, so this picture shows the failure and not an empty
    // board.
    backend.GoDown();
    captureTab("WeeklyTab", "board-error");
}

TEST_P(Screens, HomeSettings)
{
    PhoneGame game(VeteranAtHome(GetParam()));
    game.WaitForAd();
    TapAndSettle(game, "Settings");
    Capture(game, "settings");
}

} // namespace Vesperloom
