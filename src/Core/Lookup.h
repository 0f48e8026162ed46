#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vesperloom {

/// The first entry whose field equals the value, or null.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value)
{
    const auto found = std::ranges::find(list, value, field);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

inline bool ContainsId(const std::vector<std::string>& ids, std::string_view id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// Appends the id unless it is there already, and says whether it did.
inline bool AddId(std::vector<std::string>& ids, std::string_view id)
{
    if (ContainsId(ids, id))
        return false;
    ids.emplace_back(id);
    return true;
}

} // namespace Vesperloom
