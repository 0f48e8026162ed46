/*
 * Takes the pictures of the game scene, on each screen the tests are run with. A bot plays real
 * runs up to the wanted state, then overlays are opened by tapping as a player would. The danger
 * test also keeps the number of draw calls in bounds.
 */
#include "Engine/Render/Renderer.h"
#include "Screens/Screens.h"
#include "Support/TestRun.h"

namespace Vesperloom {

namespace {

constexpr int MostDrawCalls = 80;

/// A returning player's run, some way in and at rest.
class RunInProgress : public TestRun {
public:
    RunInProgress(const ScreenInfo& screen, RunRequest request, int drops, const char* world = "default")
        : TestRun(request, {.save = [world](SaveData& save) { MakeRegular(save, world); }, .screen = screen})
    {
        // Played by a bot that is thrown away afterwards. The six seconds let the pieces come to
        // rest before a picture is taken.
        Bot(Bot::Style::TwinSeeking, 3).Play(*this, drops);
        Run(6);
    }

    void Open(std::string_view button)
    {
        Tap(button);
        // Gives the overlay time to finish opening.
        Run(0.5);
    }

private:
    static void MakeRegular(SaveData& save, const char* world)
    {
        save.BestScore = 12480;
        save.UnlockedThemeIds = {"default", "moonlight"};
        save.EquippedThemeId = world;
    }
};

} // namespace

TEST_P(Screens, GameAndItsOverlays)
{
    RunInProgress game(GetParam(), RunRequest::Classic(4), 60);
    Capture(game, "game");
    game.Open("RunMissions");
    Capture(game, "missions");
    game.PressBack();
    game.Open("EvolutionGuideCompact");
    Capture(game, "guide");
    game.PressBack();
    game.Open("Remove");
    Capture(game, "game-remove");
    game.Run(2);
    game.Open("Pause");
    Capture(game, "pause");
    game.Open("PausePanel/Home");
    Capture(game, "leave");
}

TEST_P(Screens, GameMerge)
{
    RunInProgress game(GetParam(), RunRequest::Classic(4), 12);
    // Makes two pairs mirrored about the middle, one at 0.9 to either side and one higher up at
    // 0.225, and catches them a quarter of a second later.
    for (const float x : {-0.9f, 0.9f}) {
        game.Session().DebugSpawn(8, x, -3);
        game.Session().DebugSpawn(2, x / 4, 1);
    }
    game.Run(0.25);
    Capture(game, "game-merge");
}

TEST_P(Screens, GameDangerAndSummary)
{
    RunInProgress game(GetParam(), RunRequest::Classic(4), 1);
    Bot bot(Bot::Style::Random, 5);
    // Dropping without a pause lets the pile grow towards the limit.
    bot.SecondsPerDrop = 0;
    // Not just a question: each check also lets the bot act, so waiting for the danger is what
    // plays the run.
    const auto inDanger = [&] {
        bot.Act();
        return game.Session().Danger().Progress() > 0.7f;
    };
    ASSERT_TRUE(game.RunUntil(inDanger, 1200));
    Capture(game, "game-danger");
    EXPECT_LT(game.Draw().DrawCalls(), MostDrawCalls);

    // The same bot plays on without a limit of drops, to the end of the run and its summary.
    bot.Play(game);
    game.Run(6);
    Capture(game, "summary");
}

TEST_P(Screens, GameDaily)
{
    RunInProgress game(GetParam(), RunRequest::Daily(7, DailyModifier::HeavyGravity), 30);
    Capture(game, "game-daily");
}

TEST_P(Screens, GameCrystal)
{
    RunInProgress game(GetParam(), RunRequest::DropLimit(7), 45);
    Capture(game, "game-crystal");

    Bot(Bot::Style::TwinSeeking, 3).Play(game);
    game.Run(6);
    Capture(game, "summary-crystal");
}

TEST_P(Screens, GameMoonlight)
{
    RunInProgress game(GetParam(), RunRequest::Classic(9), 45, "moonlight");
    Capture(game, "game-moonlight");
}

TEST_P(Screens, GameTutorial)
{
    // Uses the plain run, because the class above would bring a returning player's save.
    TestRun game(RunRequest::Classic(1), {.tutorialCompleted = false, .screen = GetParam()});
    for (int page = 1; page < 4; ++page)
        game.Tap("TutorialPanel/Next");
    game.Run(0.5);
    Capture(game, "tutorial");

    // Three taps led to the fourth page. This one leaves the tutorial, so that the missions can be
    // opened before any drop.
    game.Tap("TutorialPanel/Next");
    game.Tap("RunMissions");
    game.Run(0.5);
    Capture(game, "missions-untouched");
}

} // namespace Vesperloom
