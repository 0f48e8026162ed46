/*
 * Drops balls on a floor to check contacts, sleeping, simulation switches and drawing between
 * steps. The fixture starts an engine and lays the floor, and a test adds balls and advances time
 * through the game object. Contacts come back through the Ball component, which notes impact
 * speeds and can remove its own object from inside the callback. Physics runs in fixed steps of
 * 1/60 second, whatever the length of a frame.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/TestEngine.h"

#include <gtest/gtest.h>

namespace Vesperloom {
namespace {

struct Ball : Component {
    std::vector<float> ImpactSpeeds;
    bool VanishOnContact = false;

    PhysicsBody& Body() const { return *Object().GetComponent<PhysicsBody>(); }

    void OnContactBegan(const Contact& contact) override
    {
        ImpactSpeeds.push_back(contact.RelativeVelocity.Length());
        if (VanishOnContact) {
            // Both calls happen while the contact is still being reported, so the physics world
            // has to cope with losing a body at that moment.
            Object().SetActive(false);
            Object().Destroy();
        }
    }
};

struct Physics : testing::Test {
    TestEngine game;

    Physics()
    {
        GameObject& floor = Engine::Scenes().CreateObject("Floor");
        floor.AddComponent<BoxCollider>().SetSize({10, 0.3f});
        // Half of the height 0.3 is 0.15, so the top of the floor lies at y = 0 and a resting ball
        // has its centre at 0.5.
        floor.SetPosition({0, -0.15f});
    }

    Ball& AddBall(Vec2 position)
    {
        GameObject& object = Engine::Scenes().CreateObject("Ball");
        object.AddComponent<PhysicsBody>();
        object.AddComponent<CircleCollider>().SetRadius(0.5f);
        object.SetPosition(position);
        return object.AddComponent<Ball>();
    }
};

TEST_F(Physics, ABallLandsAtTheSpeedOfItsFallAndEvenAFastOneStaysAboveTheFloor)
{
    Ball& falling = AddBall({0, 5.5f});
    Ball& shot = AddBall({3, 5});
    // At this speed the ball moves about 1.67 units in a step, more than its diameter and the
    // floor's thickness together (1.3), so testing for overlap at the end of steps could miss the
    // floor.
    shot.Body().SetVelocity({0, -100});
    game.Run(3);

    ASSERT_FALSE(falling.ImpactSpeeds.empty());
    // The underside starts at 5.5 - 0.5 = 5 above the floor, which gives a speed of sqrt(98.1),
    // about 9.9. The tolerance allows for whole steps.
    EXPECT_NEAR(falling.ImpactSpeeds[0], std::sqrt(2 * 9.81f * 5), 0.2f);
    EXPECT_NEAR(falling.Object().Position().Y, 0.5f, 0.02f);
    EXPECT_NEAR(shot.Object().Position().Y, 0.5f, 0.02f);
}

TEST_F(Physics, ABodyThatIsNotSimulatedHangsWhereItIsPutAndIsNotFound)
{
    Ball& ball = AddBall({0, 3});
    ball.Body().SetSimulated(false);
    ball.Object().SetPosition({2, 4});
    game.Run(1);
    EXPECT_EQ(ball.Object().Position(), (Vec2{2, 4}));
    EXPECT_TRUE(Engine::Physics().OverlapPoint({2, 4}).empty());

    ball.Body().SetSimulated(true);
    game.Run(2);
    // The ball falls 3.5 units in about 0.85 seconds, well within the 2 that have run. The point
    // is above the floor, so the ball is the one collider there.
    const auto found = Engine::Physics().OverlapPoint({2, 0.5f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->Object(), &ball.Object());
}

TEST_F(Physics, ASleepingBallFallsWhenTheOneBeneathGoesAndMayVanishInItsOwnContact)
{
    Ball& lower = AddBall({0, 0.5f});
    const Handle upper = AddBall({0, 1.5f});
    ASSERT_TRUE(game.RunUntil([&] { return !upper->Body().IsAwake(); }));

    upper->VanishOnContact = true;
    // A sleeping body is not moved, so taking away its support has to wake it. The upper ball then
    // falls one unit and vanishes on touching the floor.
    lower.Object().GetComponent<Collider>()->SetEnabled(false);
    EXPECT_TRUE(game.RunUntil([&] { return !upper; }, 2));
}

TEST_F(Physics, ABodyIsDrawnBetweenItsLastTwoSteps)
{
    Ball& ball = AddBall({0, 3});
    ball.Body().SetVelocity({6, 0});
    // Five frames of 1/120 second make 2.5 steps: two are done, at x = 0.1 and 0.2, and half a
    // step is left over. The drawn place is therefore midway, at 0.15, while Position stays at
    // 0.2.
    game.Step(5, 1.0 / 120);
    Engine::Physics().Interpolate(Engine::Time().StepFraction());

    EXPECT_NEAR(ball.Object().Position().X, 0.2f, 1e-4f);
    EXPECT_NEAR(ball.Object().DrawnToWorld().Origin.X, 0.15f, 1e-4f);
}

} // namespace
} // namespace Vesperloom
