/*
 * Drives the game from its start through the home screen, a run and two more worlds, and times
 * each frame on the way. Taps, looks and waits all come down to Frame, which books its time under
 * the current stop. The scripts below depend on their order, since each begins on the screen where
 * the one before it ended. Results gather in Measured, to which MeasureTour adds the peak memory.
 */
#include "Bench/Bench.h"
#include "Bench/BenchGame.h"
#include "Core/SceneNames.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiSystem.h"
#include "Support/Bot.h"

#include <thread>

namespace Vesperloom {

namespace {

// 0.4 seconds at 60 frames a second; the longest wait is a full minute.
constexpr int LookingFrames = 24;
constexpr int LongestWaitFrames = 60 * 60;

/// Runs drawn frames at 60 a second, so that the workers get the time that they would have with a player. It keeps the
/// longest frame of each stop as "hitch_ms.<stop>", and the work of the frame that opens a modal as "open_ms.<stop>".
class Tour {
public:
    Figures Measured;

    void Boot()
    {
        stop = "intro";
        RunUntil([] { return TestEngine::Find("BootLoadingCanvas"); });
        stop = "loading";
        RunUntil([] { return Engine::Scenes().ActiveSceneName() == SceneNames::Home; });
        stop = "home";
        Look();
    }

    /// Returns the work of the frame in which the tap lands.
    double Tap(std::string name, std::string_view path)
    {
        // Set before the first frame, so that a hitch during the press already counts for the
        // screen that is about to open.
        stop = std::move(name);
        const GameObject* target = TestEngine::Find(path);
        if (!target)
            throw std::runtime_error("Nothing is shown at " + std::string(path));
        const Vec2 point = target->GetComponent<RectTransform>()->ScreenBox().Centre();
        // A press reaches whatever lies on top, so a covered target stops the tour here instead of
        // leaving a tap that goes elsewhere.
        const RectTransform* hit = Engine::Ui().HitTest(point);
        if (!hit || &hit->Object() != target)
            throw std::runtime_error("Something covers " + std::string(path));
        // Press and release fall in separate frames, as with a real finger. The tap lands on the
        // release, so the second frame's work is the one returned.
        Engine::Input().PressPointer(point);
        Frame();
        Engine::Input().ReleasePointer(point);
        const double work = Frame();
        Look();
        return work;
    }

    void Open(const std::string& name, std::string_view path) { Measured["open_ms." + name] = Tap(name, path); }

    // Leaves the stop as it is, so the frames that close a screen count for that screen.
    void Back()
    {
        Engine::Input().PressBack();
        Look();
    }

    void Visit(const std::string& name, std::string_view path)
    {
        Open(name, path);
        Back();
    }

    void PlayToFirstMerge()
    {
        stop = "first_merge";
        // Two creatures of one level, 0.4 apart, bring about the merge without a bot to play for
        // it.
        for (const float x : {-0.2f, 0.2f})
            CurrentSession().DebugSpawn(4, x, 0);
        Look();
    }

    void EndRun()
    {
        stop = "summary";
        CurrentSession().TriggerGameOver();
        // 96 frames, or 1.6 seconds, so that the summary has longer to appear than an ordinary
        // screen.
        Look(4 * LookingFrames);
    }

    void Look(int frames = LookingFrames)
    {
        for (int frame = 0; frame < frames; ++frame)
            Frame();
    }

    BenchGame& Game() { return game; }

private:
    double Frame()
    {
        // Taken before the work, so that the work shortens the sleep: after 5 ms of it, about 11.7
        // ms are left. A frame that overruns does not sleep at all.
        const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(BenchGame::FrameSeconds);
        double drawing = 0;
        const auto draw = [&] { drawing = MillisecondsOfWork([this] { game.Draw(); }); };
        // The drawing runs inside the step, so its time is taken off here: 9 ms in all with 6 of
        // drawing leaves 3. The hitch below counts both, while Present and the sleep count in
        // neither.
        const double work = MillisecondsOfWork([&] { game.Step(draw); }) - drawing;
        // A new stop starts at zero, and a stop reached again keeps its longest frame so far.
        double& longest = Measured["hitch_ms." + stop];
        longest = std::max(longest, work + drawing);
        game.Present();
        std::this_thread::sleep_until(next);
        return work;
    }

    void RunUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == LongestWaitFrames)
                throw std::runtime_error("The tour is stuck at " + stop);
            Frame();
        }
    }

    BenchGame game{SceneNames::Bootstrap};
    std::string stop;
};

void VisitHome(Tour& tour)
{
    tour.Visit("album", "Navigation/Collection");
    tour.Visit("goals", "Navigation/Goals");
    tour.Visit("shop", "Navigation/Shop");
    tour.Visit("daily", "Daily");
    tour.Visit("settings", "Settings");

    tour.Open("board", "Leaderboard");
    tour.Open("board_world", "WorldTab");
    // The tabs belong to one board, so the Back in this visit closes what three stops opened.
    tour.Visit("board_weekly", "WeeklyTab");

    tour.Open("profile", "Profile");
    tour.Open("profile_editor", "EditProfile");
    // A plain tap, because it returns to a screen already measured: it adds to the hitches but
    // gives no opening time.
    tour.Tap("profile", "SaveProfile");
    tour.Back();

    tour.Open("login", "LoginReward");
    tour.Open("celebration", "Claim");
    tour.Tap("celebration", "RewardCelebration");
    tour.Look(120);
    tour.Back();

    tour.Open("atelier", "Atelier");
    tour.Visit("atelier_creatures", "CreaturesTab");
}

void VisitRun(Tour& tour)
{
    // The veteran's save has the tutorial behind it; clearing the flag brings its four pages into
    // this run.
    tour.Game().App().Save().TutorialCompleted = false;
    tour.Tap("game", "Play");
    for (int page = 0; page < 4; ++page)
        tour.Tap("tutorial", "TutorialPanel/Next");
    tour.PlayToFirstMerge();
    tour.Visit("missions", "RunMissions");
    tour.Visit("guide", "EvolutionGuideCompact");
    tour.Open("pause", "Pause");
    tour.Visit("leave", "PausePanel/Home");
    // The Back inside the visit only closes the question about leaving; this one closes the pause
    // panel under it.
    tour.Back();
    tour.EndRun();
    tour.Tap("home_again", "GameOverPanel/Home");
}

void VisitOtherWorlds(Tour& tour)
{
    tour.Tap("atelier", "Atelier");
    tour.Tap("home_moonlight", "Theme_moonlight/ThemeAction");
    tour.Tap("game_moonlight", "Play");
    tour.EndRun();
    tour.Tap("home_again", "GameOverPanel/Home");
    tour.Tap("game_crystal", "DropLimit");
}

} // namespace

Figures MeasureTour()
{
    Tour tour;
    tour.Boot();
    VisitHome(tour);
    VisitRun(tour);
    VisitOtherWorlds(tour);
    // A peak never falls, so one reading at the end covers the whole tour.
    tour.Measured["peak_mb"] = PeakMegabytes();
    return tour.Measured;
}

} // namespace Vesperloom
