#pragma once

#include "Base/AssetRef.h"
#include "Base/Maths.h"

#include <string>
#include <vector>

namespace Vesperloom {

class JsonArchive;

enum class CreatureFaceProfile { Blob, Cat };

/// One creature. Lengths are in world units.
struct PieceDefinition {
    std::string Id = "blob_01";
    std::string DisplayName = "Spark";
    int Level = 1;
    float Radius = 0.28f;
    /// 0 or less means a little inside Radius.
    float ColliderRadius = 0.266f;
    float Mass = 0.8f;
    /// The base points of a merge that produces this creature.
    int MergeScore = 5;
    /// 0 means that the queue never draws it.
    int SpawnWeight = 0;
    SpriteRef BodySprite;
    float VisualScaleCorrection = 1;
    /// In collider radii. The face stays on the physical centre.
    Vec2 BodyVisualOffset;
    Vec2 FaceOffset;
    float FaceScale = 1;
    CreatureFaceProfile FaceProfile = CreatureFaceProfile::Blob;
    bool ShowWhiskers = false;
    Color BodyColor{0, 1, 1, 1};
    Color AccentColor = White;

    float WorldDiameter() const { return Radius * 2; }

    void Fields(JsonArchive& field);
};

/// The creatures, one for each level from 1 up. Lookups give the first match, or null.
class PieceCatalogSO {
public:
    PieceCatalogSO() = default;
    explicit PieceCatalogSO(std::vector<PieceDefinition> definitions) : pieces(std::move(definitions)) {}

    const std::vector<PieceDefinition>& Pieces() const { return pieces; }

    /// Also the top level, whose merges awaken.
    int Count() const { return static_cast<int>(pieces.size()); }

    const PieceDefinition* GetByLevel(int level) const;
    const PieceDefinition* GetById(std::string_view id) const;

    void Fields(JsonArchive& field);

private:
    std::vector<PieceDefinition> pieces;
};

} // namespace Vesperloom
