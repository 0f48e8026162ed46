/*
 * Plays whole runs with a bot and looks for what short tests miss: creatures that escape, merges
 * that never happen, and runs that differ for the same seed. An inspector looks at the pile after
 * each step and remembers touching pairs from one look to the next. The view tests then load both
 * arenas and check where the walls, lines and art lie, what the camera holds, how the danger line
 * warns, and what drawing costs.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/CosmeticRandom.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <set>

namespace Vesperloom {

namespace {

/// Fails when a creature is outside the container, or when an equal pair overlaps at two inspections in a row.
class PileInspector {
public:
    // Works on copies of the creatures' values, and remembers pairs by id, because a merge may
    // remove the creatures before the next look.
    void Inspect(const TestRun& run)
    {
        const GameBalanceSO& arena = run.Session().Balance();
        // Tests the centre and not the edge, so a creature pressed slightly into a wall still
        // passes. The top at 20 leaves room for one that is flung upwards.
        const Box inside{{-arena.InnerHalfWidth, arena.FloorY}, {arena.InnerHalfWidth, 20}};
        std::vector<Disc> discs;
        for (const MergePiece* piece : run.Pile()) {
            discs.push_back({piece->SpawnId(), piece->Level(), piece->Position(), piece->Circle().Radius()});
            ASSERT_TRUE(inside.Contains(discs.back().Centre)) << piece->Object().Name() << " has left the container";
        }

        // Takes the pairs of the last look and leaves the set empty for this one.
        const auto touchedBefore = std::exchange(touching, {});
        for (auto a = discs.begin(); a != discs.end(); ++a) {
            // Stops before a, so each pair is seen once and no creature is compared with itself.
            // The later creature's id comes first, which gives the same key at the next look as
            // long as the pile keeps its order.
            for (auto b = discs.begin(); b != a; ++b) {
                if (a->Level == b->Level && (a->Centre - b->Centre).Length() < a->Radius + b->Radius)
                    touching.emplace(a->Id, b->Id);
            }
        }
        // A single overlap is fine, since the merge may still be on its way. An overlap of the
        // same pair at the next look means that it was missed.
        for (const auto& pair : touching)
            ASSERT_FALSE(touchedBefore.contains(pair)) << pair.first << " and " << pair.second << " never merged";
    }

private:
    struct Disc {
        std::int64_t Id;
        int Level;
        Vec2 Centre;
        float Radius;
    };

    // Carried from one call to the next, so use one inspector for each run.
    std::set<std::pair<std::int64_t, std::int64_t>> touching;
};

struct Outcome {
    // The dealt pieces in order, a star after each golden one: levels 2, 1 and a golden 3 read
    // "213*".
    std::string Sequence;
    int Score = 0;
};

Outcome PlayThirtyDrops(double framesPerSecond, int cosmeticDraws = 0)
{
    TestRun run(RunRequest::Classic(5, 0.15f));
    // Uses up random numbers meant for effects before play begins. The score must not notice.
    for (; cosmeticDraws > 0; --cosmeticDraws)
        Engine::Random().Range(0, 1);

    Outcome outcome;
    // Listens to the queue while the bot plays and notes the current piece, leaving the preview
    // out, so no piece is written twice for having been previewed.
    const auto listening = run.Session().Drop().QueueChanged.Subscribe(
        [&](int level, bool golden, int, bool) { outcome.Sequence += std::to_string(level) + (golden ? "*" : ""); });
    Bot(Bot::Style::Random, 5).Play(run, 30, 1 / framesPerSecond);
    outcome.Score = run.Session().Score().Score();
    return outcome;
}

void PlayAndInspect(RunRequest request, Bot::Style style)
{
    TestRun run(request);
    int awarded = 0;
    // Adds up the awards on its own, to compare with the total that the session keeps and saves.
    const auto listening = run.Session().Score().MergeScored.Subscribe([&](auto award) { awarded += award.Points; });

    Bot bot(style, 3);
    // The bot doesn't wait between drops, which crowds the jar and strains the physics.
    bot.SecondsPerDrop = 0;
    PileInspector inspector;
    while (run.Session().State() != RunState::GameOver) {
        // Bounds the loop: a run that never ends fails after 1200 seconds of game time instead of
        // hanging.
        ASSERT_LT(Engine::Time().Now(), 1200);
        bot.Act();
        // One long frame of four normal ones, the harder case for fast creatures and for merges.
        run.Step(1, 4 * TestEngine::FrameSeconds);
        // A failed ASSERT leaves just the function it is in, so without this wrapper the run would
        // play on after the inspector had failed.
        ASSERT_NO_FATAL_FAILURE(inspector.Inspect(run));
    }
    // A run that ended early would have inspected too little to prove anything.
    EXPECT_GE(run.Session().DropsCompleted(), 80);
    EXPECT_EQ(run.Session().Score().Score(), awarded);
    EXPECT_EQ(run.SaveOnDisk().BestScore, awarded);
}

/// Where a renderer's picture lies in the world.
Box Extent(const SpriteRenderer& renderer)
{
    const Affine toWorld = renderer.Object().LocalToWorld();
    const Vec2 half = renderer.Picture->WorldSize() / 2;
    // Starts from a real corner and not from the origin, which would otherwise be counted as part
    // of the picture.
    Box extent{toWorld.Point(-half), toWorld.Point(-half)};
    // Takes each corner through the transform, because after a rotation or a flip another corner
    // can be the outermost.
    for (const Vec2 corner : {-half, half, Vec2{-half.X, half.Y}, Vec2{half.X, -half.Y}}) {
        const Vec2 point = toWorld.Point(corner);
        extent = {{std::min(extent.Min.X, point.X), std::min(extent.Min.Y, point.Y)},
                  {std::max(extent.Max.X, point.X), std::max(extent.Max.Y, point.Y)}};
    }
    return extent;
}

} // namespace

TEST(WholeRun, InTheJarLosesNoCreatureAndMissesNoMerge)
{
    PlayAndInspect(RunRequest::Classic(3), Bot::Style::Random);
}

TEST(WholeRun, InTheCrystalTrialLosesNoCreatureAndMissesNoMerge)
{
    // This bot looks for twins, so it brings equal creatures together and puts the merge check to
    // work in the narrower arena.
    PlayAndInspect(RunRequest::DropLimit(3), Bot::Style::TwinSeeking);
}

TEST(WholeRun, RepeatsForASeed)
{
    const Outcome first = PlayThirtyDrops(60);
    // Without this, two runs that scored nothing would count as a faithful repeat.
    EXPECT_GT(first.Score, 0);
    EXPECT_EQ(PlayThirtyDrops(60, 1).Score, first.Score);
    // At other frame rates the dealt pieces must be the same; the score is compared just between
    // runs at the same rate.
    EXPECT_EQ(PlayThirtyDrops(30).Sequence, first.Sequence);
    EXPECT_EQ(PlayThirtyDrops(144).Sequence, first.Sequence);
}

TEST(GameView, HoldsTheContainerAndTheHeldCreatureOnEveryScreenShape)
{
    for (const RunRequest& request : {RunRequest::Classic(1), RunRequest::DropLimit(1)}) {
        // With a width of 540 these heights run from 16:9 to a tall 21:9 screen.
        for (const int height : {960, 1110, 1260}) {
            SCOPED_TRACE(testing::Message() << "arena " << static_cast<int>(request.Arena) << " on 540 x " << height);
            TestRun run(request, {.screen = {540, height}});
            const Box view = Camera::Main()->View();
            const auto expectInView = [&](const Box& box, std::string_view what) {
                EXPECT_TRUE(view.Contains(box.Min) && view.Contains(box.Max)) << what;
            };

            const GameObject& container = *Engine::Scenes().Root().Find("World/Container");
            int artShown = 0;
            for (const auto& part : container.Children()) {
                // Skips parts that are switched off or have no picture, such as the node that
                // holds the colliders.
                if (const auto* art = part->GetComponent<SpriteRenderer>(); art && part->IsActive()) {
                    expectInView(Extent(*art), part->Name());
                    ++artShown;
                }
            }
            // Proves that the loop above found the art; with none found, it would have passed
            // without checking anything.
            EXPECT_EQ(artShown, request.Arena == ArenaVariant::CrystalTower ? 1 : 2);
            const GameBalanceSO& arena = run.Session().Balance();
            // The margins reach the outer faces of the colliders: walls 0.3 thick beyond the inner
            // width, and a floor that ends 0.27 below FloorY.
            expectInView({{-arena.InnerHalfWidth - 0.3f, arena.FloorY - 0.27f},
                          {arena.InnerHalfWidth + 0.3f, arena.WallTopY + 0.33f}},
                         "walls and floor");

            // Tries the biggest creature that can be held, the one of the highest level that
            // spawns. Its centre can go as far as reach, and its edge then touches the wall.
            const float radius = run.App().PieceCatalog().GetByLevel(arena.MaxSpawnLevel)->Radius;
            const float reach = arena.InnerHalfWidth - radius;
            expectInView({{-reach - radius, arena.SpawnY - radius}, {reach + radius, arena.SpawnY + radius}},
                         "the largest held creature at either wall");
        }
    }
}

TEST(GameView, PlacesTheWallsTheFloorAndTheLinesOfEachArena)
{
    // The numbers fit together: in the first arena the walls' outer faces are at 4.15 + 0.15 =
    // 4.3, and twice that is the floor's width of 8.6. In the second, 3.15 + 0.15 = 3.3 gives 6.6.
    const struct {
        RunRequest request;
        float wallX, wallY, floorY, floorWidth, dangerY, lowestDot, highestDot;
        bool glass;
    } cases[] = {
        {RunRequest::Classic(1), 4.15f, -0.745f, -6.72f, 8.6f, 4.05f, -6.15f, 5.3f, true},
        {RunRequest::DropLimit(1), 3.15f, -0.445f, -6.42f, 6.6f, 4.35f, -5.85f, 5.45f, false},
    };
    const auto expectNear = [](Vec2 actual, Vec2 expected, std::string_view what) {
        EXPECT_NEAR(actual.X, expected.X, 1e-4f) << what;
        EXPECT_NEAR(actual.Y, expected.Y, 1e-4f) << what;
    };
    for (const auto& [request, wallX, wallY, floorY, floorWidth, dangerY, lowestDot, highestDot, glass] : cases) {
        SCOPED_TRACE(testing::Message() << "arena " << static_cast<int>(request.Arena));
        TestRun run(request);
        const GameObject& world = *Engine::Scenes().Root().Find("World");
        const auto collider = [&](const char* name) -> const GameObject& {
            return *world.Find(std::string("Container/ContainerPhysics/") + name);
        };
        for (const float side : {-1.0f, 1.0f}) {
            const GameObject& wall = collider(side < 0 ? "LeftWall" : "RightWall");
            expectNear(wall.Position(), {side * wallX, wallY}, wall.Name());
            expectNear(wall.GetComponent<BoxCollider>()->Size(), {0.3f, 12.15f}, wall.Name());
        }
        expectNear(collider("Floor").Position(), {0, floorY}, "floor");
        expectNear(collider("Floor").GetComponent<BoxCollider>()->Size(), {floorWidth, 0.3f}, "floor");

        // Half the wall's thickness less than its centre is the inner face: 4.15 - 0.15 = 4. The
        // danger line runs from one inner face to the other.
        const float halfWidth = wallX - 0.15f;
        const auto& danger = *world.Find("DropZone/DangerLine")->GetComponent<LineRenderer>();
        expectNear(danger.From, {-halfWidth, dangerY}, "danger line");
        expectNear(danger.To, {halfWidth, dangerY}, "danger line");

        // The aim line hangs at the held creature's x, so the dots are expected there and not at a
        // fixed place.
        const float heldX = run.Session().Drop().HeldPiece()->Position().X;
        expectNear(world.Find("DropZone/AimLine/Dot_00")->Position(), {heldX, lowestDot}, "lowest dot");
        expectNear(world.Find("DropZone/AimLine/Dot_18")->Position(), {heldX, highestDot}, "highest dot");
        EXPECT_TRUE(world.Find("DropZone/AimLine/Dot_09")->IsActiveInHierarchy());

        EXPECT_EQ(world.Find("Container/GlassBack")->IsActive(), glass);
        EXPECT_EQ(world.Find("Container/GlassFrontAndRim")->IsActive(), glass);
        // The frame exists in just one arena, so a missing object is an expected answer here; the
        // glass flag says which one it must be.
        if (const GameObject* frame = world.Find("Container/CrystalTrialFrame")) {
            EXPECT_FALSE(glass);
            expectNear(frame->Position(), {0, -0.69f}, "frame");
            EXPECT_NEAR(frame->LocalScale().X, 0.8333f, 1e-4f);
        } else {
            EXPECT_TRUE(glass);
        }

        run.Session().TriggerGameOver();
        // The view needs a frame after the game over before the dots are hidden.
        run.Step();
        EXPECT_FALSE(world.Find("DropZone/AimLine/Dot_09")->IsActiveInHierarchy());
    }
}

TEST(GameView, WarnsWithTheDangerLinesColourOpacityAndWidth)
{
    TestRun run;
    const Color calm = run.App().CurrentTheme().Primary;
    const auto& line = *Engine::Scenes().Root().Find("World/DropZone/DangerLine")->GetComponent<LineRenderer>();
    const struct {
        float progress;
        Color tint;
        float width;
    } cases[] = {
        {-1, calm.WithAlpha(0.2f), 0.025f},
        {0, calm.WithAlpha(0.2f), 0.025f},
        {0.5f, Lerp(calm, {1, 0.18f, 0.42f}, 0.5f).WithAlpha(0.575f), 0.055f},
        {1, {1, 0.18f, 0.42f, 0.95f}, 0.085f},
        {3, {1, 0.18f, 0.42f, 0.95f}, 0.085f},
    };
    // Halfway, each value is the mean of the calm and the alarmed one: opacity (0.2 + 0.95) / 2 =
    // 0.575 and width (0.025 + 0.085) / 2 = 0.055. Progress below 0 or above 1 looks like the
    // nearer end.
    for (const auto& [progress, tint, width] : cases) {
        // Raises the event by hand, so the line is tested without waiting for real danger.
        run.Session().Danger().ProgressChanged.Raise(progress);
        for (const auto& [actual, expected] : {std::pair{line.Tint.R, tint.R},
                                               {line.Tint.G, tint.G},
                                               {line.Tint.B, tint.B},
                                               {line.Tint.A, tint.A},
                                               {line.Width, width}})
            EXPECT_NEAR(actual, expected, 1e-5f) << "at " << progress;
    }
}

TEST(GameView, TakesNoMoreDrawCallsForMoreCreatures)
{
    TestRun run;
    const auto addOneOfEach = [&] {
        for (int level = 1; level <= 11; ++level)
            run.Session().DebugSpawn(level, 0, 0);
    };
    // One creature of each level comes first, so the pictures are already in use when the count is
    // taken. Six more rounds add 66 creatures, which must share those draw calls.
    addOneOfEach();
    const int few = run.Draw().DrawCalls();
    for (int round = 0; round < 6; ++round)
        addOneOfEach();
    EXPECT_EQ(run.Draw().DrawCalls(), few);
}

} // namespace Vesperloom
