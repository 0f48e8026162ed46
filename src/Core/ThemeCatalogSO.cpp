/*
 * Looks up themes by id, picks the fallback theme and loads the list. The pointers handed out
 * belong to the catalog's entries, so callers do not free them.
 */
#include "Core/ThemeCatalogSO.h"

#include "Base/Json.h"
#include "Core/Lookup.h"

namespace Vesperloom {

const ThemeDefinitionSO* ThemeCatalogSO::GetById(std::string_view id) const
{
    const auto* theme = FindBy(themes, &ThemeDefinitionSO::Id, id);
    return theme ? theme->get() : nullptr;
}

const ThemeDefinitionSO* ThemeCatalogSO::Default() const
{
    const auto* named = GetById(DefaultId);
    return named || themes.empty() ? named : themes.front().get();
}

void ThemeCatalogSO::Fields(JsonArchive& field)
{
    field("themes", themes);
    // Null entries must go after the list is read, because the look-ups and Default use entries
    // without checking them.
    std::erase(themes, nullptr);
}

} // namespace Vesperloom
