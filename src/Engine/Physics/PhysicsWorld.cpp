/*
 * Runs the Box2D world and passes its results to the game objects. Step first brings the bodies to
 * where their objects are, simulates, moves the objects, and then delivers the contacts that
 * ContactQueue gathered meanwhile. Bodies and obstacles enter and leave the two lists by
 * themselves, in their Awake and OnDestroy.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Base/Guarded.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/GameTime.h"

#include <box2d/box2d.h>

namespace Vesperloom {

namespace {

constexpr float Gravity = 9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

Collider* ColliderOf(b2Fixture* fixture)
{
    // Collider::Attach stored this pointer in the fixture.
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

} // namespace

/// The world is locked while it steps, so contacts wait here until the step is over.
class PhysicsWorld::ContactQueue : public b2ContactListener {
public:
    struct Touch {
        Collider* A;
        Collider* B;
        Vec2 VelocityOfBFromA;
    };

    std::vector<Touch> Began;

    void BeginContact(b2Contact* contact) override
    {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Read here because the velocities may have changed by the time the contact is delivered.
        // With A at 1 and B at -3 along x, A is told -4 and B is told 4.
        const b2Vec2 velocity = b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity();
        Began.push_back({ColliderOf(a), ColliderOf(b), {velocity.x, velocity.y}});
    }
};

PhysicsWorld::PhysicsWorld()
    : contacts(std::make_unique<ContactQueue>()), world(std::make_unique<b2World>(b2Vec2(0, -Gravity)))
{
    // The world keeps a plain pointer to the listener. `contacts` is declared before `world` and
    // so is destroyed after it.
    world->SetContactListener(contacts.get());
}

PhysicsWorld::~PhysicsWorld() = default;

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point)
{
    // Objects moved since the last step are found where they are now.
    FollowObjects();
    std::vector<Collider*> covering;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            // A disabled body keeps its fixtures, so it has to be passed over here.
            if (body->IsEnabled() && fixture->TestPoint({point.X, point.Y}))
                covering.push_back(ColliderOf(fixture));
        }
    }
    return covering;
}

void PhysicsWorld::Step()
{
    FollowObjects();
    world->Step(GameTime::FixedDelta, VelocityIterations, PositionIterations);
    for (PhysicsBody* body : bodies)
        body->MoveObject();

    // Delivery waits until the objects have been moved, so a handler sees the poses after the
    // step.
    for (const auto& touch : contacts->Began) {
        Deliver(*touch.A, *touch.B, touch.VelocityOfBFromA);
        Deliver(*touch.B, *touch.A, -touch.VelocityOfBFromA);
    }
    contacts->Began.clear();
}

void PhysicsWorld::Interpolate(float stepFraction)
{
    for (PhysicsBody* body : bodies)
        body->Interpolate(stepFraction);
}

float PhysicsWorld::LastSolverSeconds() const
{
    // Box2D's profile is in milliseconds.
    return world->GetProfile().step / 1000;
}

void PhysicsWorld::FollowObjects()
{
    for (Collider* obstacle : obstacles)
        obstacle->PlaceObstacle();
    for (PhysicsBody* body : bodies)
        body->FollowObject();
}

void PhysicsWorld::Deliver(Collider& receiver, Collider& other, Vec2 relativeVelocity)
{
    const auto& components = receiver.Object().Components();
    // The size is read anew each round and no iterator is held, since a handler may add a
    // component to the object.
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (components[index]->IsActiveAndEnabled())
            RunGuarded([&] { components[index]->OnContactBegan({other, relativeVelocity}); });
    }
}

} // namespace Vesperloom
