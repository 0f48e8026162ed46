/*
 * Takes a pooled object through the life of one creature. Activate gives it an identity, Drop
 * hands it to the physics, and its contacts then pass equal neighbours to the resolver, until
 * BeginMerge claims it or Deactivate makes it inert again. Awake has to come first, since it adds
 * the body, collider and visual that the other steps use. The held and merging flags, along with
 * the active state, decide whether contacts and merges apply.
 */
#include "Gameplay/MergePiece.h"

#include "Engine/Engine.h"
#include "Gameplay/MergeResolver.h"

#include <fmt/core.h>

namespace Vesperloom {

namespace {

constexpr float DefaultColliderShare = 0.95f;
constexpr float SlowestAudibleImpact = 1.15f;
constexpr float AudibleImpactRange = 6.85f;
constexpr double ImpactSoundSpacing = 0.085;
constexpr double LongAgo = -10;

} // namespace

MergePiece::MergePiece(MergeResolver& mergeResolver, IAudioService* audio, AssetRef<PhysicsMaterial> surface)
    : resolver(mergeResolver), audioService(audio), material(std::move(surface))
{}

void MergePiece::Activate(const CreatureIdentity& identity, std::int64_t id, const GameBalanceSO& balance, bool asHeld)
{
    spawnId = id;
    // Without this a reused object could stay silent on its first impact because of its
    // predecessor's last sound.
    lastImpactSoundTime = LongAgo;
    held = asHeld;
    merging = dangerEligible = false;

    Object().SetName(fmt::format("Piece_L{:02}_{}", identity.Definition.Level, id));
    Object().SetActive(true);
    Become(identity);
    body->SetGravityScale(balance.GravityScale);
    body->SetDamping(balance.LinearDamping, balance.AngularDamping);
    // A held creature keeps the body unsimulated and the collider disabled, as Deactivate left
    // them, until it is dropped.
    if (!held)
        Drop({});
}

void MergePiece::ReconfigureHeld(const CreatureIdentity& identity)
{
    if (held)
        Become(identity);
}

void MergePiece::Drop(Vec2 velocity, float angularVelocity)
{
    held = false;
    body->SetSimulated(true);
    circle->SetEnabled(true);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(angularVelocity);
    body->WakeUp();
    visual->SetFalling(true);
}

bool MergePiece::BeginMerge()
{
    if (!IsInPlay())
        return false;
    merging = true;
    circle->SetEnabled(false);
    return true;
}

void MergePiece::Deactivate()
{
    held = merging = dangerEligible = false;
    circle->SetEnabled(false);
    body->SetSimulated(false);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    Object().SetActive(false);
}

void MergePiece::Awake()
{
    body = &Object().AddComponent<PhysicsBody>();
    circle = &Object().AddComponent<CircleCollider>();
    circle->SetMaterial(material);
    visual = &Object().AddComponent<CreatureVisual>();
    // Must come last, as it uses the body and the collider added above.
    Deactivate();
}

void MergePiece::OnContactBegan(const Contact& contact)
{
    if (!IsInPlay())
        return;
    dangerEligible = true;

    const float speed = contact.RelativeVelocity.Length();
    visual->SetFalling(false);
    visual->PlayImpact(speed);
    SoundImpact(speed);

    // The touched creature becomes eligible even when the levels differ; only the merge needs
    // equal levels.
    if (auto* other = contact.Other.Object().GetComponent<MergePiece>()) {
        other->MarkDangerEligible();
        if (other->Level() == Level())
            resolver.RegisterCandidate(*this, *other);
    }
}

void MergePiece::Become(const CreatureIdentity& identity)
{
    definition = &identity.Definition;
    golden = identity.Golden;
    // A collider radius of 0 or less means none was set: a radius of 0.5 then gives 0.475.
    circle->SetRadius(definition->ColliderRadius > 0 ? definition->ColliderRadius
                                                     : definition->Radius * DefaultColliderShare);
    body->SetMass(definition->Mass);
    visual->Configure(*definition, identity.SkinEntry, golden);
}

void MergePiece::SoundImpact(float speed)
{
    const double now = Engine::Time().UnscaledNow();
    // A rejected impact leaves the time alone, so a run of quiet touches cannot hold back a loud
    // one.
    if (speed < SlowestAudibleImpact || now - lastImpactSoundTime < ImpactSoundSpacing)
        return;
    lastImpactSoundTime = now;
    // Maps speed to 0 to 1: 1.15 gives 0, 4.575 gives 0.5, and 8 or more gives 1.
    if (audioService)
        audioService->PlayImpact(Clamp01((speed - SlowestAudibleImpact) / AudibleImpactRange));
}

} // namespace Vesperloom
