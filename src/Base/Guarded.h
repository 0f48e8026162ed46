#pragma once

#include "Base/Log.h"

#include <exception>

namespace Vesperloom {

/// Runs a callback from one of the main loop's lists. A failure abandons that callback alone and is logged.
template <class Callback>
void RunGuarded(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

} // namespace Vesperloom
