/*
 * Holds the data of creature sets: a private list of looks keyed by piece id, filled by the
 * constructor or by Fields, beside the public facts about the set and its unlocking.
 */
#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"

#include <string>
#include <vector>

namespace Vesperloom {

class JsonArchive;

enum class CreatureSkinUnlockType { Free, RewardedAds, FutureEvent };

/// How a set dresses one creature.
struct CreatureSkinEntry {
    std::string PieceId;
    SpriteRef BodySprite;
    float VisualScaleCorrection = 1;
    Vec2 BodyVisualOffset;

    void Fields(JsonArchive& field);
};

/// One creature set: its bodies and how it is gained.
class CreatureSkinSetSO {
public:
    // A set built from looks alone keeps these defaults, so two such sets share the id "core" and
    // a lookup by id finds only the first.
    std::string Id = "core";
    std::string DisplayName = "Arcane Creatures";
    std::string Description = "Magical mascot creatures.";
    SpriteRef Preview;
    CreatureSkinUnlockType UnlockType = CreatureSkinUnlockType::Free;
    int RequiredRewardedAds = 0;
    std::string UnlockText;

    CreatureSkinSetSO() = default;
    explicit CreatureSkinSetSO(std::vector<CreatureSkinEntry> looks) : entries(std::move(looks)) {}

    // Goes by UnlockType alone: a RewardedAds set is not free even while RequiredRewardedAds is 0.
    bool UnlockedByDefault() const { return UnlockType == CreatureSkinUnlockType::Free; }
    const std::vector<CreatureSkinEntry>& Entries() const { return entries; }
    // The first match, or null. The pointer leads into entries, so do not keep it across a reload.
    const CreatureSkinEntry* GetEntry(std::string_view pieceId) const;
    SpriteRef GetBodySprite(std::string_view pieceId) const;

    void Fields(JsonArchive& field);

private:
    std::vector<CreatureSkinEntry> entries;
};

} // namespace Vesperloom
