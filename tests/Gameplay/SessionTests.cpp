/*
 * Plays a session through simulated pointer input and time, and checks what the player would
 * notice: aiming and dropping, pausing, restarting, boosters, the danger line and the end of a
 * run. Each test owns a TestRun, which steps the engine and exposes the session, the pile and the
 * save on disk. Input and time are reached through the global Engine, so a test must step the run
 * before it reads the effect of an event.
 */
#include "Engine/Input/InputState.h"
#include "Engine/Scene/SceneManager.h"
#include "Presentation/Game/GameSceneContext.h"
#include "Support/TestCanvas.h"
#include "Support/TestRun.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Vesperloom {

namespace {

/// A creature that hangs motionless across the danger line.
MergePiece& HangOverTheLine(TestRun& run)
{
    MergePiece& piece = run.Session().DebugSpawn(6, -3, run.Session().Balance().DangerLineY - 0.1f);
    // Without gravity the creature stays at rest where it was put, which lets the danger build up
    // without a pile beneath it.
    piece.Body().SetGravityScale(0);
    return piece;
}

/// Covers the left half of the screen.
GameObject& ShowPanel(TestRun& run)
{
    GameObject& panel = UiFactory::Image("Panel", NewCanvas(), Anchors{{0, 0}, {0.5f, 1}}).Object();
    // The panel goes through one frame before a test presses on it.
    run.Step();
    return panel;
}

void OneChargeEach(SaveData& save)
{
    // One charge of each kind lets a test see both a booster that works and one that has run out.
    save.RemoveCharges = save.RerollCharges = 1;
}

} // namespace

TEST(Drop, FollowsThePointerWithinTheWallsAndNudgesByTurns)
{
    TestRun run;
    const MergePiece& held = *run.Session().Drop().HeldPiece();
    run.Press(run.OnScreen({1, 0}));
    EXPECT_NEAR(held.Position().X, 1, 0.001f);
    run.MoveTo({5000, -300});
    // The inner wall is 4 from the middle, and the creature's edge stops there, so its centre
    // stops one radius short however far the pointer goes.
    EXPECT_FLOAT_EQ(held.Position().X, 4 - held.Definition().Radius);
    run.Release({5000, -300});
    EXPECT_LT(held.Body().Velocity().X, 0) << "away from the wall";

    // This tap comes straight after the first drop, within the cooldown, and must not count.
    run.TapAt(run.OnScreen({}));
    EXPECT_EQ(run.Session().DropsCompleted(), 1) << "too soon";
    // Two drops in the middle are pushed to opposite sides, so that creatures dropped at the same
    // spot don't balance in a straight column.
    run.DropAt(0);
    EXPECT_LT(run.Pile().back()->Body().Velocity().X, 0);
    run.DropAt(0);
    EXPECT_GT(run.Pile().back()->Body().Velocity().X, 0);
}

TEST(Drop, SurvivesASecondFingerAPointerThatLeavesAndAPressThatIsTakenAway)
{
    TestRun run;
    const MergePiece& held = *run.Session().Drop().HeldPiece();
    run.Press(run.OnScreen({1, 0}));
    // The press is taken away while the pointer is still down. The move and the release that
    // follow belong to no press, so the creature keeps the aim it had at x = 1.
    Engine::Input().CancelPress();
    run.Step();
    run.MoveTo(run.OnScreen({-2, 0}));
    run.Release(run.OnScreen({-2, 0}));
    EXPECT_TRUE(held.IsHeld());
    EXPECT_NEAR(held.Position().X, 1, 0.001f);

    run.Press(run.OnScreen({2, 0}));
    // A second press arrives before the first is released. The two releases together must make one
    // drop, even with a second of play between them.
    run.Press(run.OnScreen({-2, 0}));
    run.Release(run.OnScreen({2, 0}));
    run.Run(1);
    run.Release(run.OnScreen({-2, 0}));
    EXPECT_EQ(run.Session().DropsCompleted(), 1);

    // Out of the window the press goes on, and the window reports the pointer on the screen's edge.
    ASSERT_TRUE(run.RunUntil([&] { return run.Session().CanAim(); }));
    const MergePiece& next = *run.Session().Drop().HeldPiece();
    // Half a pixel in from the left, which is where the window reports a pointer that has gone out
    // on that side.
    const Vec2 leftEdge{0.5f, run.OnScreen({}).Y};
    run.Press(run.OnScreen({1, 0}));
    Engine::Input().WithdrawPointer();
    run.Step();
    run.MoveTo(leftEdge);
    run.Release(leftEdge);
    // The repeated release finds no press to end, so the count rises by one and not by two.
    run.Release(leftEdge);
    EXPECT_EQ(run.Session().DropsCompleted(), 2);
    // The aim is clamped at the left wall: one radius inside -4.
    EXPECT_NEAR(next.Position().X, next.Definition().Radius - 4, 0.05f);
}

TEST(Drop, IgnoresAPressThatBeginsOnTheUiButNotOneThatEndsThere)
{
    TestRun run;
    const MergePiece& held = *run.Session().Drop().HeldPiece();
    const Vec2 onPanel = run.OnScreen({-2, 0});
    const Vec2 inTheOpen = run.OnScreen({2, 0});
    ShowPanel(run);

    run.Press(onPanel);
    run.MoveTo(inTheOpen);
    run.Release(inTheOpen);
    EXPECT_TRUE(held.IsHeld());
    // Exactly 0: a press that began on the panel doesn't even move the aim after it reaches open
    // ground.
    EXPECT_EQ(held.Position().X, 0);

    // The start of the press decides. Once begun in the open, the drag keeps aiming over the panel
    // and the release there drops the creature at -2.
    run.Press(inTheOpen);
    run.MoveTo(onPanel);
    run.Release(onPanel);
    EXPECT_FALSE(held.IsHeld());
    EXPECT_NEAR(held.Position().X, -2, 0.001f);
}

TEST(Session, LosingFocusInMidDragPausesAndDropsNothing)
{
    TestRun run;
    run.Press(run.OnScreen({}));
    run.GetEngine().SetFocused(false);
    run.Step();
    run.GetEngine().SetFocused(true);
    // The release comes after the focus has returned. It must not finish the old drag, and
    // regaining focus alone must not resume the run.
    run.Release(run.OnScreen({}));
    EXPECT_EQ(run.Session().State(), RunState::Paused);
    EXPECT_EQ(run.Session().DropsCompleted(), 0);

    // The time scale belongs to the engine and outlives the scene, so loading a scene has to set
    // it back to 1 or the new run would stand still.
    run.LoadScene(SceneNames::Game);
    EXPECT_EQ(Engine::Time().Scale(), 1);
}

TEST(Session, StaysPausedWhenTheCooldownEndsInTheFrameOfThePause)
{
    /// Pauses in mid-frame, as a button does.
    struct Pauser : Component {
        double At = 0;
        void Update() override
        {
            if (Engine::Time().Now() < At)
                return;
            CurrentSession().Pause();
            // Pauses once; left enabled, it would pause again in the first frame after the resume
            // below.
            SetEnabled(false);
        }
    };
    TestRun run;
    run.DropAt(0);
    // Aims the pause at the last millisecond of the cooldown, so that both fall in one frame and
    // compete for the state.
    Engine::Scenes().CreateObject("Pauser").AddComponent<Pauser>().At =
        Engine::Time().Now() + run.Session().Balance().DropCooldown - 0.001;
    run.Run(2);
    EXPECT_EQ(run.Session().State(), RunState::Paused);

    // The end of the cooldown is put off and not lost: one step after resuming, the player can aim
    // again.
    run.Session().Resume();
    run.Step();
    EXPECT_EQ(run.Session().State(), RunState::Aiming);
}

TEST(Session, AnnouncesANewRunInOrder)
{
    TestRun run;
    // Ends the first run before anyone listens, so the record below holds just what the new run
    // announces.
    run.Session().TriggerGameOver();
    GameSessionController& session = run.Session();
    std::vector<std::string> heard;
    const Subscription subscriptions[] = {
        session.StateMachine().Changed.Subscribe(
            [&](RunState state) { heard.push_back(fmt::format("state {}", static_cast<int>(state))); }),
        session.Danger().ProgressChanged.Subscribe(
            [&](float progress) { heard.push_back(fmt::format("danger {}", progress)); }),
        session.Score().ScoreChanged.Subscribe([&](int score) { heard.push_back(fmt::format("score {}", score)); }),
        session.Drop().QueueChanged.Subscribe([&](int, bool, int, bool) { heard.push_back("queue"); }),
        run.App().Events().EventRaised.Subscribe(
            [&](const auto& stat) { heard.push_back(fmt::format("bus {}", static_cast<int>(stat.Type))); }),
        session.RunStarted.Subscribe([&](const auto&, const auto&) { heard.push_back("started"); }),
        session.DropProgressChanged.Subscribe(
            [&](int drops, int limit) { heard.push_back(fmt::format("drops {}/{}", drops, limit)); }),
    };
    session.StartRun(RunRequest::Classic(4));
    // The order is a contract. Danger, score and queue are reset before the run is announced as
    // started, so a listener to that event reads fresh values. A classic run has no limit, hence 0
    // of 0 drops.
    EXPECT_EQ(heard, (std::vector<std::string>{"state 0", "danger 0", "score 0", "queue", "state 1", "bus 0", "started",
                                               "drops 0/0"}));
}

TEST(Session, RestartsAfreshAndRepeatsOnlyTheDailySeed)
{
    TestRun run;
    // Leaves a creature in the pile, a removal in progress and a stopped clock, so that the
    // restart has something of each to clear.
    run.Place(1, 0);
    ASSERT_TRUE(run.Session().Boosters().BeginRemoveSelection());
    run.Session().Pause();
    run.Session().Restart();
    // A classic restart takes its new seed from the device's tick count, whereas the daily run
    // below keeps seed 99 and its whole request.
    EXPECT_EQ(run.Session().Request().Seed, run.Device.Ticks);
    EXPECT_TRUE(run.Pile().empty());
    // Spawn ids start again at 1, so the held creature is the first of the new run.
    EXPECT_EQ(run.Session().Drop().HeldPiece()->SpawnId(), 1);
    EXPECT_FALSE(run.Session().Boosters().IsSelectingRemove());
    EXPECT_EQ(Engine::Time().Scale(), 1);

    run.Session().StartRun(RunRequest::Daily(99));
    run.Session().Restart();
    EXPECT_EQ(run.Session().Request(), RunRequest::Daily(99));
    EXPECT_FALSE(run.Session().Boosters().TryReroll());
}

TEST(Boosters, SpendAChargeOnlyForWhatTheyDo)
{
    TestRun run(RunRequest::Classic(1), {.save = OneChargeEach});
    BoosterController& boosters = run.Session().Boosters();
    // A charge is there but the pile is empty, so there is nothing to select and the charge is
    // kept.
    EXPECT_FALSE(boosters.BeginRemoveSelection());

    const int level = run.Session().Drop().HeldPiece()->Level();
    EXPECT_TRUE(boosters.TryReroll());
    EXPECT_NE(run.Session().Drop().HeldPiece()->Level(), level);
    EXPECT_FALSE(boosters.TryReroll());

    // Taps one unit above the centre, to show that the creature's whole body can be hit. Both
    // points are taken now, while the creatures are where they were placed.
    const Vec2 first = run.OnScreen(run.Place(10, -2).Position() + Vec2{0, 1});
    const Vec2 second = run.OnScreen(run.Place(11, 2).Position() + Vec2{0, 1});
    ASSERT_TRUE(boosters.BeginRemoveSelection());
    run.TapAt(run.OnScreen({}));
    EXPECT_TRUE(boosters.IsSelectingRemove()) << "a miss";
    run.TapAt(first);
    EXPECT_EQ(run.Pile().size(), 1u);

    // Selection can begin without a charge, because the charge is asked for when a creature is
    // tapped. That tap then removes nothing and ends the selection.
    ASSERT_TRUE(boosters.BeginRemoveSelection());
    run.TapAt(second);
    EXPECT_EQ(run.Pile().size(), 1u) << "no charge left";
    EXPECT_FALSE(boosters.IsSelectingRemove());
    // Taps made while selecting belong to the booster and must not drop the held creature as well.
    EXPECT_EQ(run.Session().DropsCompleted(), 0);
    EXPECT_EQ(run.SaveOnDisk().RemoveCharges + run.SaveOnDisk().RerollCharges, 0);
}

TEST(Boosters, RemoveNoCreatureThroughTheUi)
{
    TestRun run(RunRequest::Classic(1), {.save = OneChargeEach});
    const Vec2 creature = run.OnScreen(run.Place(11, -2).Position() + Vec2{0, 1});
    GameObject& panel = ShowPanel(run);
    ASSERT_TRUE(run.Session().Boosters().BeginRemoveSelection());

    // Removal is stricter than dropping: both ends of the tap must be clear of the panel. Here the
    // press is in the open and the release is over the panel.
    run.Press(run.OnScreen({2, 0}));
    run.Release(creature);
    EXPECT_EQ(run.Pile().size(), 1u) << "let go over the panel";

    // The opposite case: the press lands on the panel, which is gone by the release. The creature
    // under it must not pay for a tap meant for the panel.
    run.Press(creature);
    panel.SetActive(false);
    run.Release(creature);
    EXPECT_EQ(run.Pile().size(), 1u) << "the panel closed under the finger";

    run.TapAt(creature);
    EXPECT_TRUE(run.Pile().empty());
}

TEST(DangerLine, RisesUnderARestingCreatureAndFallsAfterAMergeOrWhileItMoves)
{
    TestRun run;
    const DangerLineController& danger = run.Session().Danger();
    const MergePiece& offender = HangOverTheLine(run);
    // The line allows two seconds, so 1.5 of them fill three quarters.
    run.Run(1.5);
    EXPECT_NEAR(danger.Progress(), 0.75f, 0.01f);

    // Two equal creatures half a unit apart overlap and merge. That makes the danger fall for a
    // while, although the offender hasn't moved.
    run.Place(1, 0);
    run.Place(1, 0.5f);
    run.Step(15);
    EXPECT_NEAR(danger.Progress(), 0.47f, 0.02f);

    // At speed 0.6 the creature no longer counts as resting, so the danger drains to nothing
    // within half a second.
    offender.Body().SetVelocity({0.6f, 0});
    run.Run(0.5);
    EXPECT_EQ(danger.Progress(), 0);
}

TEST(DangerLine, EndsTheRunWhichPaysOnceAndScoresNoMore)
{
    TestRun run;
    std::vector<RunResult> results;
    const auto listening = run.Session().RunEnded.Subscribe([&](const auto& result) { results.push_back(result); });
    HangOverTheLine(run);
    // Stops just short of the two seconds, then steps past them. The extra game over must not
    // produce a second result or a second payment.
    run.Run(1.9);
    EXPECT_TRUE(results.empty());
    run.Run(0.2);
    run.Session().TriggerGameOver();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].DurationSeconds, 2);
    EXPECT_EQ(run.SaveOnDisk().Coins, run.App().Economy().RunBaseCoins);
    EXPECT_EQ(run.Session().Drop().HeldPiece(), nullptr);

    run.Session().Restart();
    // The pair touches in the step right before the run ends. A merge still waiting at that moment
    // must not score afterwards.
    run.Place(1, 0);
    run.Place(1, 0.5f);
    run.Step();
    run.Session().TriggerGameOver();
    run.Run(1);
    EXPECT_EQ(run.Session().Score().Score(), 0) << "the pair touched in the run's last step";
}

TEST(LimitedRun, EndsOnceThePileIsStillOrAfterEightSeconds)
{
    for (const bool restless : {false, true}) {
        TestRun run(RunRequest::DropLimit(1, 1));
        const MergePiece& bystander = run.Place(9, -1.5f);
        run.DropAt(2);
        EXPECT_EQ(run.Session().DropsRemaining(), 0);
        // The clock below starts when the run begins to resolve, so the fall of the last drop
        // isn't measured.
        ASSERT_TRUE(run.RunUntil([&] { return run.Session().State() == RunState::Resolving; }));

        const double began = Engine::Time().Now();
        ASSERT_TRUE(run.RunUntil([&] {
            // Set again on each check: speed 0 keeps the bystander still, and 0.6 keeps the pile
            // restless for good. A still pile ends the run after about 2 seconds, a restless one
            // at the limit of 8.
            bystander.Body().SetVelocity({0, restless ? 0.6f : 0});
            return run.Session().State() == RunState::GameOver;
        }));
        EXPECT_NEAR(Engine::Time().Now() - began, restless ? 8 : 2, restless ? 0.05 : 0.5);
    }
}

TEST(Arena, KeepsACreatureThatIsFlungOverTheRim)
{
    for (const RunRequest& request : {RunRequest::Classic(1), RunRequest::DropLimit(1)}) {
        TestRun run(request);
        // Both creatures start high up and fly outwards and upwards, one at each wall.
        run.Session().DebugSpawn(1, 2, 6, {9, 6});
        run.Session().DebugSpawn(2, -2, 6, {-9, 6});
        run.Run(5);
        // After five seconds each must lie on the floor inside. Its lowest point may be 0.01 to
        // 0.05 above FloorY, since the floor's surface is 0.03 above that value.
        for (const MergePiece* piece : run.Pile())
            EXPECT_NEAR(piece->Position().Y - piece->Circle().Radius(), run.Session().Balance().FloorY + 0.03f, 0.02f);
    }
}

TEST(Arena, AppliesEveryDailyModifierToTheRunsBalance)
{
    using enum DailyModifier;
    GameBalanceSO balance;
    // The four flags are applied together; heavy and light gravity both act on the scale and
    // neither replaces the other.
    GameSceneContext::ApplyRunVariant(balance,
                                      RunRequest::Daily(1, HeavyGravity | LightGravity | RapidDrops | SmallDropPool));
    EXPECT_NEAR(balance.GravityScale, 1.1399f, 0.0001f);
    EXPECT_FLOAT_EQ(balance.DropCooldown, 0.396f);
    EXPECT_EQ(balance.MaxSpawnLevel, 3);
}

} // namespace Vesperloom
