/*
 * Drives a whole game, mostly by taps and the back key, and throws through Require when it no
 * longer responds as it must. The loop in RequirePlayable picks its move by the active scene:
 * HeadForARun at home, TryDrop in a run. TryTap asks IsWithinReach first, so a covered button is
 * left alone. The remaining functions fill the boards of the backend, spoil its answers, and check
 * the log.
 */
#include "Soak/Player.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiSystem.h"
#include "Soak/Mutator.h"
#include "Soak/Soak.h"
#include "Support/Bot.h"
#include "Support/TestBackend.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr int BoardRows = 4;
constexpr double SecondsBetweenMoves = 0.25;
// At 0.25 seconds a move this gives 40 seconds of game time, not counting the waits for a fall in
// TryDrop.
constexpr int MostMovesToADrop = 160;

bool IsIn(std::string_view scene)
{
    return Engine::Scenes().ActiveSceneName() == scene;
}

Vec2 MidScreen()
{
    return Engine::Screen().Size() / 2;
}

// A false tells the caller that nothing was tapped, so it can try something else.
bool TryTap(TestGame& game, std::string_view path)
{
    const GameObject* target = game.Find(path);
    if (!target || !IsWithinReach(*target))
        return false;
    game.Tap(path);
    return true;
}

void Look(TestGame& game)
{
    // The answers come first, then time for the game to act on them, so that the picture can show
    // their effect.
    game.WaitForNetwork();
    game.Run(SecondsBetweenMoves);
    game.Screenshot();
}

void HeadForARun(TestGame& game)
{
    // Play is out of reach while something covers it. A celebration then gets the tap, and
    // anything else is left to the back key; the next move looks again.
    if (!TryTap(game, "Play") && !TryTap(game, "RewardCelebration"))
        game.PressBack();
}

/// True once a creature has been dropped and has fallen, or has merged on its way.
bool TryDrop(TestGame& game)
{
    const GameSessionController& session = CurrentSession();
    // The drop needs a tap on the middle of the screen, so any interface there has to go first.
    // The back key is the whole move, and the caller tries again with the next.
    if (session.State() == RunState::Paused || session.State() == RunState::GameOver ||
        Engine::Ui().HitTest(MidScreen())) {
        game.PressBack();
        return false;
    }
    if (session.Boosters().IsSelectingRemove())
        TryTap(game, "BottomHUD/Remove");
    // Not being able to aim is an ordinary wait and no fault. Past this point a missing creature
    // is one.
    if (!session.CanAim())
        return false;

    const int drops = session.DropsCompleted();
    const MergePiece* held = session.Drop().HeldPiece();
    Require(held, "It is the player's turn, but there is no creature to drop.");
    const float height = held->Position().Y;
    game.TapAt(MidScreen());
    // The order of the two checks matters: a creature that has merged may be gone, so held is
    // followed only while the factory still lists it.
    const auto hasFallen = [&] {
        return std::ranges::count(session.Factory().ActivePieces(), held) == 0 || held->Position().Y != height;
    };
    // The count must have risen by the time the tap returns: with 3 drops before and 3 after, this
    // is false without waiting for a fall.
    return session.DropsCompleted() > drops && game.RunUntil(hasFallen, 1);
}

} // namespace

GlobalLeaderboardPayload SampleWorldBoard()
{
    GlobalLeaderboardPayload board{.ok = true};
    // The scores fall with the rank, 90000, 45000, 30000 and 22500, so the rows are already in
    // order.
    for (int rank = 1; rank <= BoardRows; ++rank)
        board.entries.push_back({rank, TestBackend::Wallet(rank), "Moss", rank, 90'000 / rank, 9, 5, "2025-03-01"});
    return board;
}

WeeklyAwakeningLeaderboardPayload SampleWeeklyBoard()
{
    WeeklyAwakeningLeaderboardPayload board{.ok = true, .week_start = "2025-03-10", .week_end = "2025-03-17"};
    // The counts fall here too: 12, 6, 4 and 3.
    for (int rank = 1; rank <= BoardRows; ++rank)
        board.entries.push_back({rank, TestBackend::Wallet(rank), "Fern", rank, 12 / rank, 7, 2, board.week_start});
    return board;
}

void FillBoards(TestBackend& backend)
{
    backend.SetBoard(SampleWorldBoard().entries);
    backend.SetWeeklyBoard(SampleWeeklyBoard().entries);
}

void MutateAnswers(TestBackend& backend, int seed, int oneIn)
{
    // The lambda owns its dice and is mutable to advance them. Its rolls depend on the seed and
    // the order of the answers, and do not disturb the dice of the caller.
    backend.Tamper([dice = Dice(seed), oneIn](const BackendCall&, PeerAnswer& answer) mutable {
        if (dice.OneIn(oneIn))
            answer.Body = MutateJson(std::move(answer.Body), dice);
    });
}

bool IsSolvent(const SaveData& save)
{
    return save.Coins >= 0 && save.RemoveCharges >= 0 && save.RerollCharges >= 0;
}

void RequireCleanLog(TestGame& game)
{
    game.Logged.Infos.clear();
    game.Logged.Warnings.clear();
    // exchange empties the log before the first throw, so the next check does not find the same
    // errors again. Only the first of several makes it into the message.
    for (const auto& error : std::exchange(game.Logged.Errors, {}))
        Require(false, "The game logged an error: " + error);
}

void RequireCleanShutDown(TestGame& game)
{
    game.StopEngine();
    RequireCleanLog(game);
}

bool IsWithinReach(const GameObject& object)
{
    const Vec2 middle = object.GetComponent<RectTransform>()->ScreenBox().Centre();
    const RectTransform* hit = Engine::Ui().HitTest(middle);
    const GameObject* level = hit ? &hit->Object() : nullptr;
    // The hit may be a child of the object, so the search climbs from there. If it does not meet
    // the object, level ends as null: something else covers the middle, or nothing was hit.
    while (level && level != &object)
        level = level->Parent();
    return level && Box{{0, 0}, Engine::Screen().Size()}.Contains(middle);
}

void VisitEveryModal(TestGame& game)
{
    // The first entry of a route opens a modal and the others are tapped inside it. The back key
    // is pressed once per route, however long, and must lead back to where the next one starts.
    const std::vector<const char*> routes[] = {
        {"Profile", "EditProfile"},
        {"Leaderboard", "LocalTab", "WorldTab", "WeeklyTab"},
        {"Atelier", "WorldsTab", "CreaturesTab"},
        {"Navigation/Collection"},
        {"Navigation/Goals"},
        {"Navigation/Shop"},
        {"Daily"},
        {"LoginReward"},
        {"Settings"},
    };
    Look(game);
    for (const auto& route : routes) {
        for (const char* button : route) {
            game.Tap(button);
            Look(game);
        }
        game.PressBack();
    }
}

void RequirePlayable(TestGame& game)
{
    // A move without a drop is followed by a short run, which is also all that happens in scenes
    // other than these two. A drop returns at once.
    for (int moves = 0; moves < MostMovesToADrop; ++moves) {
        if (IsIn(SceneNames::Home))
            HeadForARun(game);
        else if (IsIn(SceneNames::Game) && TryDrop(game))
            return;
        game.Run(SecondsBetweenMoves);
    }
    Require(false, fmt::format("The game can no longer be played: stuck in {}.", Engine::Scenes().ActiveSceneName()));
}

void FinishRun(TestGame& game)
{
    // The run is ended by a direct call, so nobody has to lose it. Only one step lies between the
    // back key and the check, so the change of scene must be done by then.
    CurrentSession().TriggerGameOver();
    Look(game);
    game.PressBack();
    game.Step();
    Require(IsIn(SceneNames::Home), "The back key did not lead home from the summary.");
}

} // namespace Vesperloom
