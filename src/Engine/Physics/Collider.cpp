/*
 * Gives each collider its Box2D fixture and replaces it when shape, material or enabled state
 * changes. The fixture sits on the body of the object's PhysicsBody, or on a static body that the
 * collider makes for itself and lists among the world's obstacles. Setters and enabling lead to
 * Rebuild, which calls the subclass's AttachShape, which in turn hands a shape to Attach.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Engine.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/GameObject.h"

#include <box2d/box2d.h>

namespace Vesperloom {

namespace {
/// Box2D asserts on shapes without area.
constexpr float SmallestExtent = 0.01f;
} // namespace

void Collider::SetMaterial(AssetRef<PhysicsMaterial> value)
{
    material = std::move(value);
    Rebuild();
}

void Collider::Rebuild()
{
    // Before Awake and after LeaveBody there is no body, and a setter just stores its value.
    if (!body)
        return;
    if (fixture)
        body->DestroyFixture(std::exchange(fixture, nullptr));
    if (IsActiveAndEnabled())
        AttachShape();
    // The body's inertia is derived from its fixture, so it has to follow the new shape.
    if (movingBody)
        movingBody->ApplyMass();
}

void Collider::Attach(const b2Shape& shape)
{
    const PhysicsMaterial surface = material ? *material : PhysicsMaterial{};
    b2FixtureDef definition;
    // Box2D copies the shape in CreateFixture, so the caller's may be a local.
    definition.shape = &shape;
    definition.friction = std::max(surface.Friction, 0.0f);
    definition.restitution = surface.Bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture = body->CreateFixture(&definition);
}

void Collider::Awake()
{
    movingBody = Object().GetComponent<PhysicsBody>();
    if (movingBody) {
        body = movingBody->body;
        return;
    }
    const b2BodyDef fixed;
    body = Engine::Physics().world->CreateBody(&fixed);
    Engine::Physics().obstacles.push_back(this);
}

void Collider::OnDestroy()
{
    // Being listed means that the body is the collider's own. A borrowed one is left to its
    // PhysicsBody.
    if (std::erase(Engine::Physics().obstacles, this) > 0)
        Engine::Physics().world->DestroyBody(body);
    LeaveBody();
}

void Collider::LeaveBody()
{
    movingBody = nullptr;
    body = nullptr;
    fixture = nullptr;
}

void Collider::PlaceObstacle()
{
    const Vec2 position = Object().Position();
    if (position != Vec2{body->GetPosition().x, body->GetPosition().y})
        body->SetTransform({position.X, position.Y}, 0);
}

void CircleCollider::SetRadius(float value)
{
    radius = std::max(value, SmallestExtent);
    Rebuild();
}

void CircleCollider::AttachShape()
{
    b2CircleShape circle;
    circle.m_radius = radius;
    Attach(circle);
}

void BoxCollider::SetSize(Vec2 value)
{
    size = {std::max(value.X, SmallestExtent), std::max(value.Y, SmallestExtent)};
    Rebuild();
}

void BoxCollider::AttachShape()
{
    b2PolygonShape box;
    // SetAsBox takes half extents: a size of 1 by 1 passes 0.5 and 0.5.
    box.SetAsBox(size.X / 2, size.Y / 2);
    Attach(box);
}

} // namespace Vesperloom
