/*
 * Ties a creature set and its entries to their archive keys, and resolves a piece id to its look.
 * The sprite lookup builds on the entry lookup, so both treat unknown and repeated ids alike.
 */
#include "Core/CreatureSkinSetSO.h"

#include "Base/Json.h"
#include "Core/Lookup.h"

namespace Vesperloom {

void CreatureSkinEntry::Fields(JsonArchive& field)
{
    field("PieceId", PieceId);
    field("BodySprite", BodySprite);
    field("VisualScaleCorrection", VisualScaleCorrection);
    field("BodyVisualOffset", BodyVisualOffset);
}

const CreatureSkinEntry* CreatureSkinSetSO::GetEntry(std::string_view pieceId) const
{
    return FindBy(entries, &CreatureSkinEntry::PieceId, pieceId);
}

SpriteRef CreatureSkinSetSO::GetBodySprite(std::string_view pieceId) const
{
    const auto* entry = GetEntry(pieceId);
    // Null can mean two things: no entry for the piece, or an entry whose BodySprite is itself
    // null.
    return entry ? entry->BodySprite : nullptr;
}

void CreatureSkinSetSO::Fields(JsonArchive& field)
{
    field("Id", Id);
    field("DisplayName", DisplayName);
    field("Description", Description);
    field("Preview", Preview);
    field("UnlockType", UnlockType);
    field("RequiredRewardedAds", RequiredRewardedAds);
    field("UnlockText", UnlockText);
    field("entries", entries);
}

} // namespace Vesperloom
