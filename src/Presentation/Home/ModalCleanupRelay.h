#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Vesperloom {

/// Holds what the open modal wants done when it leaves the screen, and sees that it is done once.
class ModalCleanupRelay : public Component {
public:
    /// Replaces a stored action without running it.
    void Set(std::function<void()> action) { cleanup = std::move(action); }

    void Dispose()
    {
        if (const auto action = std::exchange(cleanup, nullptr))
            action();
    }

private:
    void OnDestroy() override { Dispose(); }

    std::function<void()> cleanup;
};

} // namespace Vesperloom
