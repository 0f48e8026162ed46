/*
 * Measures physics steps, allocations and merge bursts in a jar with a fixed arrangement of
 * creatures. Jar builds the pile and drops pending merges before each frame or stir, so that the
 * pile keeps its size; a burst adds twins, lets them merge and takes the result out again. Steps
 * are set against the solver's own time, and frames against one full-screen quad, so that the
 * ratios depend less on the machine.
 */
#include "Bench/Allocations.h"
#include "Bench/Bench.h"
#include "Bench/BenchGame.h"
#include "Core/SceneNames.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Support/Bot.h"

namespace Vesperloom {

namespace {

// Gives 10 x 15 = 150 samples for each median.
constexpr int Bursts = 10;
constexpr int FramesPerBurst = 15;
constexpr int BurstLevel = 6;

/// A run whose jar holds one each of the seven largest creatures, and the four smallest in turn for the rest. Twins
/// touch in so full a jar, so only the merges that are asked for take place.
class Jar {
public:
    // The game scene must have run by now: the members below fetch the current session before this
    // body starts.
    Jar(BenchGame& benchGame, int creatures) : game(benchGame)
    {
        session.StartRun(RunRequest::Classic(1));
        for (int index = 0; index < creatures; ++index) {
            // Indexes 0 to 6 give levels 11 down to 5; from 7 on, the levels go 4, 1, 2, 3 and
            // round again.
            const int level = index < 7 ? 11 - index : 1 + index % 4;
            // The sine spreads the creatures over x from -2.5 to 2.5 with no random draw: index 1
            // lands near 1.7, index 2 near -2.5.
            pile.push_back(&session.DebugSpawn(level, 2.5f * std::sin(2.4f * index), 3.5f, {0, -4}));
            Step(index < 7 ? 40 : 10);
        }
        Step(600);
        // For 20 creatures this expects 21 active pieces, as one of them is not part of the pile.
        if (!session.CanAim() || std::ssize(session.Factory().ActivePieces()) != creatures + 1)
            throw std::runtime_error("The jar does not hold its creatures.");
    }

    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            resolver.ClearPending();
            game.Step();
        }
    }

    // Wakes the whole pile, so that the next step has moving bodies to solve and not a jar at
    // rest. Call it before PrepareMerge, whose pair it would otherwise clear.
    void Stir()
    {
        resolver.ClearPending();
        for (MergePiece* piece : pile)
            piece->Body().WakeUp();
    }

    /// Sets two creatures above the pile to merge in the next physics step.
    void PrepareMerge()
    {
        resolver.RegisterCandidate(session.DebugSpawn(BurstLevel - 1, -0.6f, 3.2f),
                                   session.DebugSpawn(BurstLevel - 1, 0.6f, 3.2f));
    }

    void RemoveMerged()
    {
        // Takes the last active piece for the result: two of level 5 must have become one of level
        // 6. Releasing it brings the jar back to its size before the next burst.
        MergePiece& merged = *session.Factory().ActivePieces().back();
        if (merged.Level() != BurstLevel)
            throw std::runtime_error("The twins did not merge.");
        session.Factory().Release(merged);
    }

private:
    BenchGame& game;
    // Declared before resolver, whose initialiser reads it.
    GameSessionController& session = CurrentSession();
    MergeResolver& resolver = *session.Object().GetComponent<MergeResolver>();
    std::vector<MergePiece*> pile;
};

Figures MeasureSteps(BenchGame& game, Jar& jar)
{
    Samples whole;
    Samples solver;
    for (int step = 0; step < 2000; ++step) {
        jar.Stir();
        whole.push_back(Milliseconds([&] { game.GetEngine().RunPhysicsStep(); }));
        // Belongs to the step just timed, so it is read before the next one. A step of 3 ms with 2
        // ms in the solver gives a ratio of 1.5.
        solver.push_back(Engine::Physics().LastSolverSeconds() * 1000);
    }
    return {{"step_ms", Median(whole)}, {"step_ratio", Median(whole) / Median(solver)}};
}

double MeasureQuietAllocations(BenchGame& game, Jar& jar)
{
    Samples counts;
    for (int frame = 0; frame < 120; ++frame) {
        const std::size_t before = AllocationsSoFar();
        jar.Step();
        game.Draw();
        // The difference is taken before counts can grow, and the next reading comes after, so the
        // growth of this vector is not counted.
        counts.push_back(AllocationsSoFar() - before);
    }
    return Median(counts);
}

/// Has a texel for each pixel, and is translucent, so that it has to be blended.
Texture MakeVeil()
{
    Bitmap veil{RoundToEven(BenchGame::Screen.Width()), RoundToEven(BenchGame::Screen.Height())};
    std::ranges::fill(veil.Pixels, Pixel{90, 60, 200, 128});
    return Texture("Veil", std::move(veil));
}

struct BurstFrames {
    Samples Frames;
    Samples Quads;
    int MostDrawCalls = 0;
};

BurstFrames MeasureBursts(BenchGame& game, Jar& jar)
{
    Renderer& renderer = game.GetRenderer();
    const Texture veil = MakeVeil();
    BurstFrames measured;
    for (int burst = 0; burst < Bursts; ++burst) {
        for (int frame = 0; frame < FramesPerBurst; ++frame) {
            jar.Stir();
            // The twins are set up outside the clock and only in the first of the 15 frames; the
            // others time what follows the merge.
            if (frame == 0)
                jar.PrepareMerge();
            measured.Frames.push_back(Milliseconds([&] {
                game.Step();
                game.Draw();
            }));
            // Read before the veil goes through the same renderer.
            measured.MostDrawCalls = std::max(measured.MostDrawCalls, renderer.DrawCalls());

            measured.Quads.push_back(Milliseconds([&] {
                renderer.SetView(BenchGame::Screen);
                renderer.DrawQuad({.Picture = &veil}, {}, BenchGame::Screen);
                renderer.Finish();
            }));
        }
        jar.RemoveMerged();
        // Two seconds of game time for the jar to settle, outside the samples.
        jar.Step(120);
    }
    return measured;
}

} // namespace

Figures MeasureJar()
{
    BenchGame game(SceneNames::Game);
    game.Step();

    Jar sparse(game, 20);
    const int sparseDrawCalls = MeasureBursts(game, sparse).MostDrawCalls;

    // Starts a new run in the same session, so sparse is not used from here on.
    Jar full(game, 80);
    Figures figures = MeasureSteps(game, full);
    figures["quiet_frame_allocations"] = MeasureQuietAllocations(game, full);
    const BurstFrames bursts = MeasureBursts(game, full);
    figures["frame_ms"] = Median(bursts.Frames);
    figures["frame_ratio"] = Median(bursts.Frames) / Median(bursts.Quads);
    figures["draw_calls_20"] = sparseDrawCalls;
    figures["draw_calls_80"] = bursts.MostDrawCalls;
    return figures;
}

} // namespace Vesperloom
