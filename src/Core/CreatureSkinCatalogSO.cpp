/*
 * Looks up creature sets by id, with the first set as a fallback, over a list that loading clears
 * of nulls.
 */
#include "Core/CreatureSkinCatalogSO.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "Core/Lookup.h"

namespace Vesperloom {

const CreatureSkinSetSO* CreatureSkinCatalogSO::GetById(std::string_view id) const
{
    const auto* set = FindBy(sets, &CreatureSkinSetSO::Id, id);
    // A blank id gives null even if some set has a blank Id.
    return set && !IsBlank(id) ? set->get() : nullptr;
}

const CreatureSkinSetSO* CreatureSkinCatalogSO::Default() const
{
    const auto* named = GetById(DefaultId);
    return named || sets.empty() ? named : sets.front().get();
}

void CreatureSkinCatalogSO::Fields(JsonArchive& field)
{
    field("sets", sets);
    // FindBy reads Id through each entry, so a null left here would be dereferenced by the next
    // lookup.
    std::erase(sets, nullptr);
}

} // namespace Vesperloom
