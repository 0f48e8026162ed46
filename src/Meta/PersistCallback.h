#pragma once

#include <functional>
#include <stdexcept>

namespace Vesperloom {

/// Writes the whole save. A service calls it after each change, and only then announces the change.
using PersistCallback = std::function<void()>;

/// For a service that must be able to write: building one without a way to do so is a wiring fault.
inline PersistCallback RequirePersist(PersistCallback persist)
{
    if (!persist)
        throw std::invalid_argument("persist");
    return persist;
}

} // namespace Vesperloom
