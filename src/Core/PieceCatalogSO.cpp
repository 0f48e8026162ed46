/*
 * Ties the creature definitions to their archive keys and finds one by level or id, scanning from
 * the front. Both lookups return pointers into the pieces vector, so a reload or the end of the
 * catalog can leave them dangling.
 */
#include "Core/PieceCatalogSO.h"

#include "Base/Json.h"
#include "Core/Lookup.h"

namespace Vesperloom {

void PieceDefinition::Fields(JsonArchive& field)
{
    field("Id", Id);
    field("DisplayName", DisplayName);
    field("Level", Level);
    field("Radius", Radius);
    // Stored as it is, even at 0 or less; whoever reads it must work out the real radius.
    field("ColliderRadius", ColliderRadius);
    field("Mass", Mass);
    field("MergeScore", MergeScore);
    field("SpawnWeight", SpawnWeight);
    field("BodySprite", BodySprite);
    field("VisualScaleCorrection", VisualScaleCorrection);
    field("BodyVisualOffset", BodyVisualOffset);
    field("FaceOffset", FaceOffset);
    field("FaceScale", FaceScale);
    field("FaceProfile", FaceProfile);
    field("ShowWhiskers", ShowWhiskers);
    field("BodyColor", BodyColor);
    field("AccentColor", AccentColor);
}

const PieceDefinition* PieceCatalogSO::GetByLevel(int level) const
{
    // Compares the Level field, not the position, so the list need not be sorted.
    return FindBy(pieces, &PieceDefinition::Level, level);
}

const PieceDefinition* PieceCatalogSO::GetById(std::string_view id) const
{
    return FindBy(pieces, &PieceDefinition::Id, id);
}

void PieceCatalogSO::Fields(JsonArchive& field)
{
    field("pieces", pieces);
}

} // namespace Vesperloom
