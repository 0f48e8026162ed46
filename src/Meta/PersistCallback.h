#pragma once

#include <functional>

namespace Vesperloom {

/// Writes the whole save. A service calls it after each change, and only then announces the change.
using PersistCallback = std::function<void()>;

} // namespace Vesperloom
