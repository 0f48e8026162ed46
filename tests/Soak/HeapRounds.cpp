/*
 * Plays the same kind of round over and over in one game and reports how much the live heap grew
 * after the warm-up. Each round ends in the same state, so that the readings can be compared.
 */
#include "Meta/RunHistoryService.h"
#include "Screens/WellPlayedSave.h"
#include "Soak/Player.h"
#include "Soak/Soak.h"
#include "Support/Bot.h"

#include <fmt/core.h>

#include <malloc.h>

namespace Vesperloom {

namespace {

constexpr int WarmUpRounds = 10;
constexpr int DropsPerRun = 40;

long long LiveHeapKb()
{
    const auto heap = mallinfo2();
    Require(heap.uordblks > 0, "The heap cannot be measured in this build.");
    // Adds the blocks that malloc mapped on their own to those in its arenas, and gives kilobytes.
    return static_cast<long long>(heap.uordblks + heap.hblkhd) / 1024;
}

void PlayRound(TestGame& game, int seed)
{
    VisitEveryModal(game);
    game.Device.Ticks = seed;
    RequirePlayable(game);
    Bot(Bot::Style::TwinSeeking, seed).Play(game, DropsPerRun);
    game.Screenshot();
    FinishRun(game);
    // The graphics driver holds on to the last frame's commands, so every round ends on the same, finished one.
    game.Run(1);
    game.Screenshot();
    RequireCleanLog(game);
    game.Device.Now += std::chrono::hours(7);
}

} // namespace

void RunHeapRounds(int seed, int rounds)
{
    Require(rounds > WarmUpRounds, "There are no rounds to measure after the warm-up.");
    TestGame game({.scene = SceneNames::Home, .save = WellPlayedSave});
    // A history with room left would grow with every finished run and pass for heap growth.
    Require(game.App().RunHistory().Count() == RunHistoryService::Capacity, "The run history is not full.");

    long long warm = 0;
    for (int round = 1; round <= rounds; ++round) {
        PlayRound(game, seed + round);
        Trace(fmt::format("round {}: {} KB", round, LiveHeapKb()));
        // Growth counts from the end of round 10, once caches and pools have had time to fill.
        if (round == WarmUpRounds)
            warm = LiveHeapKb();
    }
    PrintFigure("heap_growth_kb", LiveHeapKb() - warm);
    RequireCleanShutDown(game);
}

} // namespace Vesperloom
