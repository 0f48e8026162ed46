/*
 * Plays the game with random input and stops a monkey at the first broken rule. Each monkey turns
 * the weighted moves into its own habits, then surveys the screen, makes one move, runs some
 * frames and checks the log and the save, over and over. From time to time it calms everything
 * down and checks that the game can still be played. RunMonkey starts new monkeys until enough
 * inputs have been made, and one record gathers the counts of them all.
 */
#include "Soak/Monkey.h"

#include "Engine/Input/InputState.h"
#include "Engine/Net/WebClient.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiButton.h"
#include "Meta/Progression.h"
#include "Meta/WalletSyncService.h"
#include "Presentation/Home/HomeSceneContext.h"
#include "Screens/WellPlayedSave.h"
#include "Soak/Mutator.h"
#include "Soak/Player.h"
#include "Soak/Soak.h"
#include "Support/Bot.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr int InputsPerMonkey = 500;
constexpr int MovesPerPlayCheck = 300;
// Keeps PileUp from adding pieces without end.
constexpr std::size_t LargestPile = 60;

// All that a long run must reach.
constexpr const char* Scenes[] = {SceneNames::Bootstrap, SceneNames::Home, SceneNames::Game};
constexpr std::string_view EveryModal[] = {
    ModalTitles::Profile,      ModalTitles::ProfileEditor, ModalTitles::Leaderboard, ModalTitles::Album,
    ModalTitles::Goals,        ModalTitles::Shop,          ModalTitles::Settings,    ModalTitles::DailyChallenge,
    ModalTitles::LoginRewards, ModalTitles::Atelier};
constexpr std::string_view Overlays[] = {"VideoSurface",           "BootLoadingCanvas",      "RewardCelebration",
                                         "CreatureSetsScroll",     "DisconnectWallet",       "DeleteCloudConfirmation",
                                         "LocalLeaderboardScroll", "WorldLeaderboardScroll", "WeeklyLeaderboardScroll",
                                         "FirstRunTutorial",       "PauseOverlay",           "QuitConfirmationOverlay",
                                         "MissionsOverlay",        "EvolutionGuideOverlay",  "GameOverOverlay"};
constexpr RunMode Modes[] = {RunMode::Classic, RunMode::Daily, RunMode::DropLimit};

bool IsInARun()
{
    return Engine::Scenes().ActiveSceneName() == SceneNames::Game;
}

// A time scale of zero counts as not going on. The scene is checked first, so the session is asked
// for only inside a run.
bool IsRunGoingOn()
{
    return IsInARun() && Engine::Time().Scale() > 0 && CurrentSession().State() != RunState::GameOver;
}

} // namespace

// clang-format off
const Monkey::Move Monkey::Moves[] = {
    {"tap a button", &Monkey::TapButton, 160},
    {"tap anywhere", &Monkey::TapAnywhere, 50},
    {"tap the field", &Monkey::TapField, 40},
    {"drag", &Monkey::Drag, 25},
    {"hold or let go", &Monkey::HoldOrLetGo, 10},
    {"wheel", &Monkey::TurnWheel, 10},
    {"back", &Monkey::PressBack, 15},
    {"type", &Monkey::Type, 15},
    {"resize", &Monkey::Resize, 5},
    {"focus", &Monkey::ChangeFocus, 5},
    {"date", &Monkey::ChangeDate, 5},
    {"upset a peer", &Monkey::UpsetPeer, 5},
    {"mend the peers", &Monkey::MendPeers, 5, false},
    {"end the ad", &Monkey::EndAd, 25, false},
    {"restart", &Monkey::Restart, 1, false},
    {"wait", &Monkey::Wait, 10, false},
    {"stall", &Monkey::Stall, 5, false},
    {"draw", &Monkey::Draw, 5, false},
    {"pile up", &Monkey::PileUp, 10, false},
};
// clang-format on

Monkey::Monkey(int seed, MonkeyRecord& sharedRecord) : dice(seed), record(sharedRecord)
{
    for (const Move& move : Moves) {
        // The liking multiplies the weight: 160 with 2 puts 320 entries in the habits, while a 0
        // leaves the move out altogether. Tapping buttons never gets 0, so the habits cannot be
        // empty.
        const int liking = move.Make == &Monkey::TapButton ? dice.Pick({1, 2, 2}) : dice.Pick({0, 1, 2, 4});
        habits.insert(habits.end(), move.Weight * liking, &move);
    }
    // Nothing waits for the answer, so it can arrive in the middle of play.
    if (dice.OneIn(2))
        game.App().Wallet().ConnectAsync().Forget();
}

void Monkey::PlayUntil(int inputs)
{
    while (record.Inputs < inputs) {
        for (int moves = 0; moves < MovesPerPlayCheck && record.Inputs < inputs; ++moves) {
            // The last move may have destroyed buttons, so the list is built anew before each
            // move.
            Survey();
            const Move& move = *dice.Pick(habits);
            Trace(move.Name);
            // Adds 1 for an input and 0 for the rest. Counting before the move is made keeps the
            // input in the record even if the move throws.
            record.Inputs += move.IsInput;
            (this->*move.Make)();
            // With no frame between them, two inputs arrive in the same one.
            Step(dice.Pick({0, 1, 1, 2, 6}));
            RequireCleanLog(game);
            RequireSoundSave();
        }
        Trace("check that it can be played");
        // Must come first, since a paused game or a peer that misbehaves would fail the check
        // without a fault in the game.
        CalmDown();
        RequirePlayable(game);
        RequireCleanLog(game);
    }
    RequireCleanShutDown(game);
}

// Runs while the members are being initialised. It may use the dice and the surroundings, which
// are declared before the game, but not the members after it.
TestGameOptions Monkey::ChooseOptions()
{
    static const auto economy = Shipped<EconomyConfigSO>("EconomyConfig");
    const bool veteran = dice.OneIn(2);
    const char* scene = dice.OneIn(4) ? SceneNames::Bootstrap : SceneNames::Home;
    // Most balances fall short of a booster, at once or after one, so that a shop which sold without the coins would
    // take the balance below zero.
    const int coins = dice.Pick({0, economy.RerollPrice - 1, 150, std::numeric_limits<int>::max()});
    // Copies the coins, because the game calls this after the function has returned.
    const auto wellPlayed = [coins](SaveData& save) {
        WellPlayedSave(save);
        save.Coins = coins;
    };
    return {.scene = scene,
            .coins = coins,
            .tutorialCompleted = veteran,
            .save = veteran ? std::function<void(SaveData&)>(wellPlayed) : nullptr,
            .rigs = surroundings.Rigs()};
}

/// Unlike the test engine's, these frames do not slow down for a request: answers should come at awkward moments.
void Monkey::Step(int frames)
{
    for (; frames > 0; --frames)
        game.GetEngine().RunFrame(TestEngine::FrameSeconds);
}

Vec2 Monkey::AnyPoint()
{
    // Reaches 5 percent past every edge: on a screen 540 wide, from -27 to 567.
    return Engine::Screen().Size() * Vec2{dice.Between(-0.05f, 1.05f), dice.Between(-0.05f, 1.05f)};
}

// Counts what is on screen now, so a place gets one more for each move that starts there. The
// modals are looked for only outside a run, where the home context exists.
void Monkey::Survey()
{
    shownButtons.clear();
    Survey(Engine::Scenes().Root());
    ++record.Reached[Engine::Scenes().ActiveSceneName()];
    if (IsInARun())
        ++record.Reached[RunModeName(CurrentSession().Request().Mode)];
    else if (const GameObject* home = Engine::Scenes().Root().Find("HomeSceneContext")) {
        for (const std::string_view title : EveryModal)
            record.Reached[std::string(title)] += home->GetComponent<HomeSceneContext>()->IsModalOpen(title);
    }
}

void Monkey::Survey(const GameObject& parent)
{
    for (const auto& child : parent.Children()) {
        // Skips the whole branch, so a button below a hidden parent is not listed.
        if (!child->IsActive() || child->IsBeingDestroyed())
            continue;
        if (std::ranges::count(Overlays, child->Name()) > 0)
            ++record.Reached[child->Name()];
        if (child->GetComponent<UiButton>() || child->GetComponent<InputField>())
            shownButtons.push_back(child.get());
        Survey(*child);
    }
}

void Monkey::RequireSoundSave()
{
    const SaveData& save = game.App().Save();
    Require(IsSolvent(save), "A balance is negative.");
    // The exchange stores the new score and gives back the old one: after 500, a score of 300
    // throws.
    Require(save.BestScore >= std::exchange(bestScore, save.BestScore), "The best score has fallen.");
}

void Monkey::CalmDown()
{
    surroundings.Behave(game);
    game.GetEngine().SetPaused(false);
    game.GetEngine().SetFocused(true);
    // An earlier move may have left the pointer held down.
    game.Release(AnyPoint());
    game.WaitForNetwork();
}

void Monkey::TapButton()
{
    // No frame has run since the survey, so the listed pointers still hold here. They may not
    // after the first step below.
    std::erase_if(shownButtons, [](const GameObject* button) { return !IsWithinReach(*button); });
    if (shownButtons.empty())
        return TapAnywhere();

    // The less worn of two, so that what lies deep gets its turn.
    const auto wear = [this](const GameObject* button) { return record.TapsByButton[PathOf(*button)]; };
    // Of a button tapped nine times and one tapped twice, the second is taken. A path that has no
    // count yet starts at zero.
    const GameObject& button = *std::ranges::min({dice.Pick(shownButtons), dice.Pick(shownButtons)}, {}, wear);
    ++record.TapsByButton[PathOf(button)];
    Trace("  " + PathOf(button));

    // Taken before the first tap, which may destroy the button. A second tap then lands on
    // whatever is there by that time.
    const Vec2 middle = button.GetComponent<RectTransform>()->ScreenBox().Centre();
    for (int taps = dice.OneIn(10) ? 2 : 1; taps > 0; --taps) {
        Engine::Input().PressPointer(middle);
        Engine::Input().ReleasePointer(middle);
        Step(1);
        // Puts the back key between the tap and its effects once in a while.
        if (dice.OneIn(30))
            PressBack();
        Step(1);
    }
    // Half the time the next move comes while requests are still open. Otherwise up to 200 very
    // short steps let the answers in first.
    for (int patience = dice.Pick({0, 200}); patience > 0 && !Engine::Web().IsIdle(); --patience)
        game.Step(1, 0.001);
}

void Monkey::TapAnywhere()
{
    const Vec2 point = AnyPoint();
    Engine::Input().PressPointer(point);
    Engine::Input().ReleasePointer(point);
    Step(2);
}

void Monkey::TapField()
{
    // Aims at the middle of the screen, away from the edges.
    const Vec2 point = Engine::Screen().Size() * Vec2{dice.Between(0.2f, 0.8f), dice.Between(0.25f, 0.6f)};
    Engine::Input().PressPointer(point);
    Engine::Input().ReleasePointer(point);
    Step(IsInARun() ? 20 : 2);
}

void Monkey::Drag()
{
    Engine::Input().PressPointer(AnyPoint());
    for (int moves = 1 + dice.Below(4); moves > 0; --moves) {
        Step(1);
        Engine::Input().MovePointer(AnyPoint());
    }
    Engine::Input().ReleasePointer(AnyPoint());
    Step(1);
}

void Monkey::HoldOrLetGo()
{
    // A press here is not let go, so the pointer may stay down through many other moves, until a
    // later one or CalmDown releases it.
    if (dice.OneIn(4))
        Engine::Input().WithdrawPointer();
    else if (Engine::Input().Pointer().IsPressed)
        Engine::Input().ReleasePointer(AnyPoint());
    else
        Engine::Input().PressPointer(AnyPoint());
}

void Monkey::TurnWheel()
{
    Engine::Input().MovePointer(AnyPoint());
    Engine::Input().TurnWheel(dice.Between(-30, 30));
}

void Monkey::PressBack()
{
    // Runs no frame, so TapButton can slip it in between its own steps.
    Engine::Input().PressBack();
}

void Monkey::Type()
{
    using enum KeyStroke::Kind;
    // Filled before the keys, as any of them may be a paste.
    game.Device.Clipboard = AwkwardText(dice);
    for (int strokes = 1 + dice.Below(8); strokes > 0; --strokes) {
        // Text stands three times among twelve entries, so about a quarter of the strokes insert
        // something.
        const auto key =
            dice.Pick({Text, Text, Text, Backspace, Delete, Left, Right, Home, End, Enter, SelectAll, Paste});
        Engine::Input().Type({key, dice.OneIn(3), key == Text ? AwkwardText(dice) : ""});
    }
}

void Monkey::Resize()
{
    // Asks for widths from 60 to 759 and heights from 100 to 1399, so both very narrow and very
    // wide shapes come up.
    const Box box = Letterbox(60 + dice.Below(700), 100 + dice.Below(1300));
    ScreenInfo screen{RoundToEven(box.Width()), RoundToEven(box.Height())};
    if (dice.OneIn(3))
        screen.SafeArea = {screen.Size() * Vec2{0, 0.03f}, screen.Size() * Vec2{1, 0.95f}};
    game.GetEngine().SetScreen(screen);
}

void Monkey::ChangeFocus()
{
    const bool away = dice.OneIn(2);
    game.GetEngine().SetFocused(!away);
    // Coming back always ends the pause, while going away pauses only half the time. So focus can
    // be lost with the game still running.
    if (!away || dice.OneIn(2))
        game.GetEngine().SetPaused(away);
}

void Monkey::ChangeDate()
{
    game.Device.Now += std::chrono::hours(dice.Pick({1, 12, 24, 24, 24, -24, 24 * 400, -24 * 400}));
    // Gives -12 to 14 hours, the span of the world's time zones.
    game.Device.ZoneOffset = std::chrono::hours(dice.Below(27) - 12);
    // Covers negative ticks as well, down to the smallest int.
    game.Device.Ticks = dice.Pick({dice.Seed(), -dice.Seed(), std::numeric_limits<int>::min()});
}

void Monkey::UpsetPeer()
{
    surroundings.Misbehave(game);
}

void Monkey::MendPeers()
{
    surroundings.Behave(game);
}

void Monkey::EndAd()
{
    surroundings.EndAd();
}

void Monkey::Restart()
{
    // Takes copies of what must outlast the process, so the two sides can be compared after the
    // save has been loaded again.
    const auto earnings = [this] {
        const SaveData& save = game.App().Save();
        return std::tuple(save.Coins, save.Lifetime.RunsPlayed, save.ClaimedAchievementIds, save.UnlockedThemeIds,
                          save.UnlockedCreatureSkinIds, save.LastLoginClaimDate, save.LastDailyClaimedDate);
    };
    const auto before = earnings();
    // Half the restarts come without a proper quit, so earnings must already be stored by then.
    if (dice.OneIn(2))
        game.GetEngine().Quit();
    game.Restart();
    Require(earnings() == before, "A restart changed what the player had earned.");
}

void Monkey::Wait()
{
    Step(dice.Pick({20, 20, 100}));
}

void Monkey::Stall()
{
    // From a frame in which no time passes to one of ten minutes.
    game.GetEngine().RunFrame(dice.Pick({0.0, 0.3, 5.0, 600.0}));
}

void Monkey::Draw()
{
    game.Draw();
}

/// Random drops would take thousands of moves to reach the danger line, and never reach an awakening.
void Monkey::PileUp()
{
    // Checks again before each load, since the last one may have ended the run.
    for (int loads = dice.Pick({1, 12}); loads > 0 && IsRunGoingOn(); --loads) {
        GameSessionController& session = CurrentSession();
        for (int more = 6; more > 0 && session.Factory().ActivePieces().size() < LargestPile; --more) {
            // Starts at level 4 and ends at the last in the catalog: with nine pieces, Below(6)
            // gives 0 to 5 and so levels 4 to 9.
            const int level = 4 + dice.Below(game.App().PieceCatalog().Count() - 3);
            const Vec2 place{dice.Between(-1, 1), dice.Between(-2, 4)};
            session.DebugSpawn(level, place.X, place.Y);
        }
        // Gives the pieces frames in which to fall and meet before more arrive.
        Step(dice.Pick({10, 120, 120}));
    }
}

void RunMonkey(int seed, int inputs)
{
    MonkeyRecord record;
    // Merely naming a key creates it with zero, so a place that no monkey reached is still
    // printed.
    for (const char* scene : Scenes)
        record.Reached[scene];
    for (const std::string_view title : EveryModal)
        record.Reached[std::string(title)];
    for (const std::string_view overlay : Overlays)
        record.Reached[std::string(overlay)];
    for (const RunMode mode : Modes)
        record.Reached[RunModeName(mode)];

    Dice seeds(seed);
    int faults = 0;
    // A game that cannot even start takes no inputs.
    while (record.Inputs < inputs && faults < inputs / InputsPerMonkey + 1) {
        Trace("a new monkey");
        try {
            // The record outlives a monkey that throws, so the next one goes on from its count.
            // The last target is cut down to the total.
            Monkey(seeds.Seed(), record).PlayUntil(std::min(inputs, record.Inputs + InputsPerMonkey));
        } catch (const std::exception& fault) {
            TraceFault(fault.what());
            ++faults;
        }
    }

    for (const auto& [button, taps] : record.TapsByButton)
        Trace(fmt::format("{} taps on {}", taps, button));
    for (const auto& [place, times] : record.Reached) {
        std::string name = "reached_" + place;
        // Figure names are kept free of spaces, which modal titles may contain.
        std::ranges::replace(name, ' ', '_');
        PrintFigure(name, times);
    }
    PrintFigure("monkey_inputs", record.Inputs);
    PrintFigure("monkey_faults", faults);
}

} // namespace Vesperloom
