#pragma once

#include "Base/Maths.h"

#include <memory>
#include <vector>

class b2World;

namespace Vesperloom {

class Collider;
class PhysicsBody;

/// The 2D simulation behind every PhysicsBody and Collider.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// The colliders that cover a point of the world.
    std::vector<Collider*> OverlapPoint(Vec2 point);

    /// Simulates one step, moves the objects, and then tells their components of the contacts that began.
    void Step();

    /// Sets the poses that bodies are drawn at.
    void Interpolate(float stepFraction);

    /// How long Box2D itself took over the last step.
    float LastSolverSeconds() const;

private:
    friend class Collider;
    friend class PhysicsBody;
    class ContactQueue;

    void FollowObjects();
    static void Deliver(Collider& receiver, Collider& other, Vec2 relativeVelocity);

    std::unique_ptr<ContactQueue> contacts;
    std::unique_ptr<b2World> world;
    std::vector<PhysicsBody*> bodies;
    std::vector<Collider*> obstacles;
};

} // namespace Vesperloom
