#pragma once

#include "Core/CreatureSkinSetSO.h"

#include <vector>

namespace Vesperloom {

/// The creature sets. One whose asset is missing is left out, so no entry is empty.
class CreatureSkinCatalogSO {
public:
    static constexpr const char* DefaultId = "competitive";

    CreatureSkinCatalogSO() = default;
    explicit CreatureSkinCatalogSO(std::vector<AssetRef<CreatureSkinSetSO>> all) : sets(std::move(all)) {}

    const std::vector<AssetRef<CreatureSkinSetSO>>& Sets() const { return sets; }
    const CreatureSkinSetSO* GetById(std::string_view id) const;

    /// The set named DefaultId, else the first, else null.
    const CreatureSkinSetSO* Default() const;

    void Fields(JsonArchive& field);

private:
    std::vector<AssetRef<CreatureSkinSetSO>> sets;
};

} // namespace Vesperloom
