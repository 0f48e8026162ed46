/*
 * Couples a game object to a dynamic Box2D body and carries the pose both ways. FollowObject takes
 * a pose set on the object into the body, MoveObject brings the simulated pose back after a step,
 * and Interpolate blends the last two poses for drawing. `current` is the pose on which both sides
 * last agreed, so an object that differs from it was moved from outside the simulation.
 */
#include "Engine/Physics/PhysicsBody.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

#include <box2d/box2d.h>

namespace Vesperloom {

Vec2 PhysicsBody::Velocity() const
{
    return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
}

void PhysicsBody::SetVelocity(Vec2 velocity)
{
    body->SetLinearVelocity({velocity.X, velocity.Y});
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond)
{
    body->SetAngularVelocity(degreesPerSecond * RadiansPerDegree);
}

void PhysicsBody::SetMass(float value)
{
    constexpr float lightest = 0.0001f;
    // Box2D would turn a mass of 0 into 1, so the value is kept just above it.
    mass = std::max(value, lightest);
    ApplyMass();
}

void PhysicsBody::SetGravityScale(float scale)
{
    body->SetGravityScale(scale);
}

void PhysicsBody::SetDamping(float linear, float angular)
{
    body->SetLinearDamping(linear);
    body->SetAngularDamping(angular);
}

void PhysicsBody::SetSimulated(bool value)
{
    simulated = value;
    RefreshPresence();
}

bool PhysicsBody::IsAwake() const
{
    return body->IsAwake();
}

void PhysicsBody::WakeUp()
{
    body->SetAwake(true);
}

void PhysicsBody::Awake()
{
    // Not a bullet: walls get continuous collision anyway, and between bodies it is slow and pushes them through
    // floors.
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // RefreshPresence enables the body once it stands where its object is.
    definition.enabled = false;
    body = Engine::Physics().world->CreateBody(&definition);
    Engine::Physics().bodies.push_back(this);
    ApplyMass();
}

void PhysicsBody::OnDestroy()
{
    // The colliders hold pointers to this body and its fixtures, which DestroyBody frees, so they
    // must let go first.
    for (const auto& component : Object().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()))
            collider->LeaveBody();
    }
    std::erase(Engine::Physics().bodies, this);
    Engine::Physics().world->DestroyBody(std::exchange(body, nullptr));
}

PhysicsBody::Pose PhysicsBody::ObjectPose() const
{
    return {Object().LocalPosition(), Object().LocalRotation()};
}

void PhysicsBody::RefreshPresence()
{
    const bool present = simulated && IsActiveAndEnabled();
    // A call that changes nothing must not teleport the body, as that would discard the pose to
    // interpolate from.
    if (!body || present == body->IsEnabled())
        return;
    Object().interpolated.reset();
    if (present) {
        // The body is placed while still disabled, so it touches nothing at its old position.
        Teleport();
        WakeUp();
    }
    body->SetEnabled(present);
}

void PhysicsBody::ApplyMass()
{
    // The shape, at a density of 1, says how the mass is spread.
    b2MassData data{};
    if (const b2Fixture* fixture = body->GetFixtureList())
        fixture->GetShape()->ComputeMass(&data, 1);
    // Scales the shape's inertia to the wanted mass. A circle of radius 0.5 has mass 0.785 and
    // inertia 0.098 at density 1, so a mass of 2 gives 0.25. Without a fixture the inertia is 0,
    // and contacts do not turn the body.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body->SetMassData(&data);
}

void PhysicsBody::Teleport()
{
    const Vec2 position = Object().Position();
    body->SetTransform({position.X, position.Y}, Object().LocalRotation() * RadiansPerDegree);
    // Both poses are set, so that drawing does not slide from the old place to the new one.
    previous = current = ObjectPose();
}

void PhysicsBody::FollowObject()
{
    if (body->IsEnabled() && ObjectPose() != current) {
        Teleport();
        WakeUp();
    }
}

void PhysicsBody::MoveObject()
{
    if (!body->IsEnabled())
        return;
    Object().SetPosition({body->GetPosition().x, body->GetPosition().y});
    Object().SetLocalRotation(body->GetAngle() / RadiansPerDegree);
    // The pose is read back from the object and not from the body, so that rounding in the
    // conversion is not taken for a move by FollowObject. If x goes from 1 to 1.2, `previous`
    // holds 1 and `current` 1.2, and a fraction of 0.5 draws it at 1.1.
    previous = std::exchange(current, ObjectPose());
}

void PhysicsBody::Interpolate(float stepFraction)
{
    // An object moved since the step is drawn at its new place at once.
    FollowObject();
    if (body->IsEnabled()) {
        Object().interpolated =
            Affine::From(Lerp(previous.Position, current.Position, stepFraction),
                         Lerp(previous.Degrees, current.Degrees, stepFraction), Object().LocalScale());
    }
}

} // namespace Vesperloom
