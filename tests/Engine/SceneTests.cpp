/*
 * Checks the order in which the engine calls components, runs routines, loads scenes and takes in
 * pointer events. Components add words to one shared string as they are called, and a test steps
 * the engine by frames and compares that string with the expected sequence. Several tests destroy
 * or switch off an object in the middle of its own work, since that is where a stale callback
 * would show. Destruction takes effect at the end of a frame, so a step must follow before handles
 * turn empty.
 */
#include "Engine/Input/InputState.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/TestEngine.h"

#include <gmock/gmock.h>

namespace Vesperloom {
namespace {

using testing::ElementsAre;

class Recorder : public Component {
public:
    explicit Recorder(std::string& sharedTrace) : trace(sharedTrace) {}

    Routine Walk(Wait wait)
    {
        // Written as soon as the routine is started, before a frame has passed.
        trace += "began ";
        // Waits through a nested routine, so the outer one must stay suspended until the inner one
        // has ended.
        co_yield WaitFor(wait);
        trace += "resumed ";
    }

    Routine DestroySelf()
    {
        co_yield Wait::NextFrame();
        // The body runs on to its next yield after destroying its own object, so "destroyed" is
        // written but the last word must not be.
        Object().Destroy();
        Object().SetActive(false);
        trace += "destroyed ";
        co_yield Wait::NextFrame();
        trace += "resumed ";
    }

    Task<> Await(Task<> task)
    {
        co_await task;
        trace += "resumed ";
    }

    // Ends the subscription together with the component, so the event no longer calls a handler
    // whose object is gone.
    Subscription Listening;

protected:
    std::string& trace;

private:
    Routine WaitFor(Wait wait) { co_yield wait; }
};

class Narrator : public Recorder {
public:
    using Recorder::Recorder;

private:
    void Awake() override { trace += "awake "; }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void FixedUpdate() override { trace += "fixed "; }
    void Update() override { trace += "update "; }
    void LateUpdate() override { trace += "late "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
};

struct Scene : testing::Test {
    // Declared before the engine so that it outlives the components, which may still write to it
    // while the engine shuts down.
    std::string trace;
    TestEngine game;

    template <class T = Recorder>
    T& Add()
    {
        // The component sits one level down so that tests can switch off or destroy it through its
        // parent.
        return Engine::Scenes().CreateObject("Parent").CreateChild("Child").AddComponent<T>(trace);
    }
};

TEST_F(Scene, CallsAComponentBackInFrameOrderAndDestroysItAtTheFramesEnd)
{
    const Handle narrator = Add<Narrator>();
    // A frame of 2/60 second holds two fixed steps, hence "fixed" twice before a single "update".
    game.Step(1, 2.0 / 60);
    EXPECT_EQ(std::exchange(trace, ""), "awake enable start fixed fixed update late ");

    GameObject& parent = *narrator->Object().Parent();
    parent.SetActive(false);
    // Nothing is written in this frame because the parent is inactive.
    game.Step();
    parent.SetActive(true);
    parent.Destroy();
    EXPECT_TRUE(narrator);
    // A destroyed object can no longer be found by name, although its handle holds until the frame
    // ends. The words below show that it still gets one whole last frame.
    EXPECT_EQ(Engine::Scenes().Root().Find("Parent/Child"), nullptr);

    game.Step();
    EXPECT_EQ(trace, "disable enable fixed update late disable destroy ");
    EXPECT_FALSE(narrator);
}

TEST_F(Scene, ClampsAStallInsteadOfCatchingUp)
{
    Add<Narrator>();
    // Thirty seconds would need 1800 fixed steps. Six are made, 0.1 second of simulation, while
    // the unscaled clock still counts the full 30.
    game.Step(1, 30);
    EXPECT_EQ(trace, "awake enable start fixed fixed fixed fixed fixed fixed update late ");
    EXPECT_EQ(Engine::Time().UnscaledNow(), 30);
}

TEST_F(Scene, OnlyRealTimeWaitsEndWhileTheTimeScaleIsZero)
{
    auto& recorder = Add();
    const auto scaled = recorder.StartRoutine(recorder.Walk(Wait::Seconds(0.5f)));
    const auto real = recorder.StartRoutine(recorder.Walk(Wait::RealSeconds(0.5f)));
    const auto step = recorder.StartRoutine(recorder.Walk(Wait::PhysicsStep()));
    const auto running = [&] { return std::vector{scaled.IsRunning(), real.IsRunning(), step.IsRunning()}; };

    Engine::Time().SetScale(0);
    // Half a second is 30 frames of 1/60, so 29 leave the real-time wait just short and the next
    // frame ends it.
    game.Step(29);
    EXPECT_THAT(running(), ElementsAre(true, true, true));
    game.Step();
    EXPECT_THAT(running(), ElementsAre(true, false, true));

    Engine::Time().SetScale(1);
    // The scaled wait begins to count only now, since no scaled time passed before. The physics
    // wait ends as soon as fixed steps run again.
    game.Step(29);
    EXPECT_THAT(running(), ElementsAre(true, false, false));
    game.Step();
    EXPECT_EQ(trace, "began began began resumed resumed resumed ");
}

TEST_F(Scene, SwitchingAnAncestorOffEndsRoutinesForGood)
{
    auto& recorder = Add();
    recorder.StartRoutine(recorder.Walk(Wait::NextFrame()));
    recorder.Object().Parent()->SetActive(false);
    // Started under an inactive parent, this routine does not even begin, so "began" comes from
    // the first one alone.
    recorder.StartRoutine(recorder.Walk(Wait::NextFrame()));
    recorder.Object().Parent()->SetActive(true);
    game.Step(2);
    EXPECT_EQ(trace, "began ");
}

TEST_F(Scene, AnObjectMayBeDestroyedFromItsOwnHandlerOrRoutineWithATaskPending)
{
    Event<> pressed;
    const TaskCompletionSource<> reply;
    auto& button = Add();
    button.Await(reply.GetTask()).Forget();
    button.Listening = pressed.Subscribe([&] {
        button.Object().Parent()->Destroy();
        trace += "pressed ";
    });
    auto& effect = Add();
    effect.StartRoutine(effect.DestroySelf());

    pressed.Raise();
    game.Step();
    // The button is gone by now, so neither this event nor the completed task below may reach it.
    pressed.Raise();
    reply.TrySetResult();
    game.Step(2);
    EXPECT_EQ(trace, "pressed destroyed ");
}

TEST_F(Scene, AHeldLoadWaitsForPermissionAndSparesPersistentObjects)
{
    SceneManager& scenes = Engine::Scenes();
    scenes.Register("Next", [](SceneManager& manager) { manager.CreateObject("Fresh"); });
    const auto loaded = scenes.SceneLoaded.Subscribe([&](const std::string& name) { trace += name; });
    const Handle passing = scenes.CreateObject("Passing");
    const Handle lasting = scenes.CreateObject("Lasting");
    lasting->KeepAcrossScenes();

    // A name that was not registered gives null and not an exception.
    EXPECT_EQ(scenes.LoadHeld("Nowhere"), nullptr);
    const auto load = scenes.LoadHeld("Next");
    game.Step(3);
    // Progress stops at 0.9 until activation is allowed, and the old scene's objects live on
    // meanwhile.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(passing);

    load->AllowActivation();
    game.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(trace, "Next");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    EXPECT_NE(scenes.Root().Find("Fresh"), nullptr);
}

TEST_F(Scene, ATapQuickerThanAFrameIsSeenAndALostFocusCancelsThePress)
{
    InputState& input = Engine::Input();
    const PointerState& pointer = input.Pointer();
    // All three events arrive before one frame. The press and the release are spread over two
    // frames, each with its own position, or a quick tap would go unseen.
    input.PressPointer({1, 1});
    input.MovePointer({2, 2});
    input.ReleasePointer({3, 3});

    game.Step();
    EXPECT_TRUE(pointer.PressedThisFrame);
    EXPECT_EQ(pointer.Position.X, 1);
    game.Step();
    EXPECT_TRUE(pointer.ReleasedThisFrame);
    EXPECT_EQ(pointer.Position.X, 3);

    game.Press({4, 4});
    game.GetEngine().SetFocused(false);
    // The press has already been cancelled, so this must not count as a release.
    game.Release({4, 4});
    EXPECT_TRUE(pointer.CancelledThisFrame);
    game.Step();
    EXPECT_FALSE(pointer.IsPressed || pointer.ReleasedThisFrame);
}

} // namespace
} // namespace Vesperloom
