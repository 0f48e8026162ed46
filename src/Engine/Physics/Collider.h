#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Vesperloom {

class Collider;
class PhysicsBody;
struct PhysicsMaterial;

/// The start of a touch, as one of the two objects sees it. It is delivered after the step in which it happened.
struct Contact {
    Collider& Other;
    Vec2 RelativeVelocity;
};

/// A solid shape around its object's position, in world units. It moves with the object's PhysicsBody; without one it
/// is a fixed obstacle wherever the object is put. Disabling it ends its contacts at once.
class Collider : public Component {
public:
    /// None gives the default surface.
    void SetMaterial(AssetRef<PhysicsMaterial> value);

protected:
    /// Makes the shape anew, after it has changed.
    void Rebuild();
    void Attach(const b2Shape& shape);

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    virtual void AttachShape() = 0;

    void Awake() override;
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }
    void OnDestroy() override;

    void LeaveBody();
    void PlaceObstacle();

    AssetRef<PhysicsMaterial> material;
    PhysicsBody* movingBody = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
};

class CircleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void AttachShape() override;

    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    void AttachShape() override;

    Vec2 size{1, 1};
};

} // namespace Vesperloom
