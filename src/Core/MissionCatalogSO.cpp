/*
 * Ties the mission pool to its archive keys, each mission through its own Fields. Targets and
 * levels pass through unchecked, in the order of the data.
 */
#include "Core/MissionCatalogSO.h"

#include "Base/Json.h"

namespace Vesperloom {

void MissionDefinition::Fields(JsonArchive& field)
{
    field("Id", Id);
    field("Description", Description);
    field("Scope", Scope);
    field("Metric", Metric);
    field("Target", Target);
    field("RequiredKnownLevel", RequiredKnownLevel);
    field("RewardCoins", RewardCoins);
}

void MissionCatalogSO::Fields(JsonArchive& field)
{
    field("missions", missions);
}

} // namespace Vesperloom
