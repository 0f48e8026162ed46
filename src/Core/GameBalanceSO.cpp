/*
 * Ties the arena, drop, physics, danger, combo and scoring rules of a run to their archive keys. A
 * member added to the struct without a call here would keep its default whatever the asset says.
 */
#include "Core/GameBalanceSO.h"

#include "Base/Json.h"

namespace Vesperloom {

void GameBalanceSO::Fields(JsonArchive& field)
{
    field("InnerHalfWidth", InnerHalfWidth);
    // The default heights rise from the floor (-6.6) through the danger line (4.05) and the wall
    // top (5) to the spawn point (5.65). Nothing here enforces that order.
    field("FloorY", FloorY);
    field("WallTopY", WallTopY);
    field("SpawnY", SpawnY);
    field("DangerLineY", DangerLineY);
    field("DropCooldown", DropCooldown);
    field("MaxSpawnLevel", MaxSpawnLevel);
    field("NewlyUnlockedGuaranteeDraws", NewlyUnlockedGuaranteeDraws);
    field("MaxSameDropStreak", MaxSameDropStreak);
    field("GravityScale", GravityScale);
    field("LinearDamping", LinearDamping);
    field("AngularDamping", AngularDamping);
    field("DropHorizontalNudge", DropHorizontalNudge);
    field("DropAngularNudge", DropAngularNudge);
    field("MergeVelocityLimit", MergeVelocityLimit);
    field("MergeInputLockDuration", MergeInputLockDuration);
    field("DangerGraceDuration", DangerGraceDuration);
    field("DangerMaxSpeed", DangerMaxSpeed);
    // At the default of 2.5, one second of gathered danger drains in 0.4 seconds.
    field("DangerDecayMultiplier", DangerDecayMultiplier);
    field("DangerMergeGraceDuration", DangerMergeGraceDuration);
    field("ComboWindow", ComboWindow);
    field("ComboStep", ComboStep);
    field("ComboMultiplierCap", ComboMultiplierCap);
    field("AwakeningScoreMultiplier", AwakeningScoreMultiplier);
}

} // namespace Vesperloom
