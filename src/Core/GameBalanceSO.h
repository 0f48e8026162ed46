#pragma once

namespace Vesperloom {

class JsonArchive;

/// The rules of a run, in world units and seconds. A scene plays on a copy with its arena and daily modifier applied.
struct GameBalanceSO {
    float InnerHalfWidth = 4;
    float FloorY = -6.6f;
    float WallTopY = 5;
    float SpawnY = 5.65f;
    float DangerLineY = 4.05f;

    float DropCooldown = 0.55f;
    int MaxSpawnLevel = 5;
    int NewlyUnlockedGuaranteeDraws = 3;
    int MaxSameDropStreak = 3;

    float GravityScale = 1.15f;
    float LinearDamping = 0.15f;
    float AngularDamping = 0.8f;
    float DropHorizontalNudge = 0.065f;
    /// Degrees per second.
    float DropAngularNudge = 10;
    float MergeVelocityLimit = 5;
    float MergeInputLockDuration = 0.15f;

    float DangerGraceDuration = 2;
    /// A creature that moves faster than this is only passing the line.
    float DangerMaxSpeed = 0.4f;
    /// How much faster the danger timer falls than it rises.
    float DangerDecayMultiplier = 2.5f;
    float DangerMergeGraceDuration = 0.24f;

    float ComboWindow = 1.25f;
    float ComboStep = 0.25f;
    float ComboMultiplierCap = 2;

    float AwakeningScoreMultiplier = 2;

    void Fields(JsonArchive& field);
};

} // namespace Vesperloom
