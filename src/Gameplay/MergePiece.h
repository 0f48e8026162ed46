#pragma once

#include "Core/GameBalanceSO.h"
#include "Core/IAudioService.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/GameObject.h"
#include "Gameplay/CreatureVisual.h"

namespace Vesperloom {

class MergeResolver;

/// What a pooled object is to become.
struct CreatureIdentity {
    const PieceDefinition& Definition;
    const CreatureSkinEntry* SkinEntry = nullptr;
    bool Golden = false;
};

/// One creature: held, falling or resting. It reports its touches with equal creatures to the resolver. The object is
/// pooled, so only the spawn id tells one creature from the next that it carries.
class MergePiece : public Component {
public:
    /// The audio service and the material may be absent.
    MergePiece(MergeResolver& mergeResolver, IAudioService* audio, AssetRef<PhysicsMaterial> surface);

    /// Counts from 1 in each run.
    std::int64_t SpawnId() const { return spawnId; }
    const PieceDefinition& Definition() const { return *definition; }
    int Level() const { return definition->Level; }
    Vec2 Position() const { return Object().Position(); }
    PhysicsBody& Body() const { return *body; }
    CircleCollider& Circle() const { return *circle; }
    CreatureVisual& Visual() const { return *visual; }

    bool IsHeld() const { return held; }
    bool IsMerging() const { return merging; }
    bool IsGolden() const { return golden; }

    /// In the container: neither in the pool, nor held, nor claimed by a merge.
    bool IsInPlay() const { return IsActiveAndEnabled() && !held && !merging; }

    /// False while a dropped creature is still on its way down to the pile.
    bool DangerEligible() const { return dangerEligible; }
    void MarkDangerEligible() { dangerEligible = true; }

    void Activate(const CreatureIdentity& identity, std::int64_t id, const GameBalanceSO& balance, bool asHeld);

    /// Does nothing to a creature that is not held.
    void ReconfigureHeld(const CreatureIdentity& identity);

    /// The angular velocity is in degrees per second.
    void Drop(Vec2 velocity, float angularVelocity = 0);

    /// Claims the creature for a merge, when it is in play.
    bool BeginMerge();

    void Deactivate();

private:
    void Awake() override;
    void OnContactBegan(const Contact& contact) override;

    void Become(const CreatureIdentity& identity);
    void SoundImpact(float speed);

    MergeResolver& resolver;
    IAudioService* audioService;
    AssetRef<PhysicsMaterial> material;
    PhysicsBody* body = nullptr;
    CircleCollider* circle = nullptr;
    CreatureVisual* visual = nullptr;

    const PieceDefinition* definition = nullptr;
    std::int64_t spawnId = 0;
    double lastImpactSoundTime = 0;
    bool held = false;
    bool merging = false;
    bool golden = false;
    bool dangerEligible = false;
};

} // namespace Vesperloom
