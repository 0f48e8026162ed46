#pragma once

#include "Core/ThemeDefinitionSO.h"

#include <vector>

namespace Vesperloom {

/// The worlds. One whose asset is missing is left out, so no entry is empty.
class ThemeCatalogSO {
public:
    static constexpr const char* DefaultId = "default";

    ThemeCatalogSO() = default;
    explicit ThemeCatalogSO(std::vector<AssetRef<ThemeDefinitionSO>> worlds) : themes(std::move(worlds)) {}

    const std::vector<AssetRef<ThemeDefinitionSO>>& Themes() const { return themes; }
    int Count() const { return static_cast<int>(themes.size()); }
    const ThemeDefinitionSO* GetById(std::string_view id) const;

    /// The world named DefaultId, else the first, else null.
    const ThemeDefinitionSO* Default() const;

    void Fields(JsonArchive& field);

private:
    std::vector<AssetRef<ThemeDefinitionSO>> themes;
};

} // namespace Vesperloom
