#pragma once

#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

class b2Body;

namespace Vesperloom {

/// Lets the simulation move its object. Add it before the object's collider, under ancestors that neither turn nor
/// scale. Setting the object's pose moves the body there.
class PhysicsBody : public Component {
public:
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees per second, counter-clockwise.
    void SetAngularVelocity(float degreesPerSecond);

    void SetMass(float value);
    void SetGravityScale(float scale);
    void SetDamping(float linear, float angular);

    /// A body that is not simulated stays where it is put, touches nothing and is found by no query.
    void SetSimulated(bool value);

    bool IsAwake() const;
    void WakeUp();

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 Position;
        float Degrees = 0;

        bool operator==(const Pose&) const = default;
    };

    void Awake() override;
    void OnEnable() override { RefreshPresence(); }
    void OnDisable() override { RefreshPresence(); }
    void OnDestroy() override;

    Pose ObjectPose() const;
    void RefreshPresence();
    void ApplyMass();
    void Teleport();
    void FollowObject();
    void MoveObject();
    void Interpolate(float stepFraction);

    b2Body* body = nullptr;
    Pose previous;
    Pose current;
    float mass = 1;
    bool simulated = true;
};

} // namespace Vesperloom
