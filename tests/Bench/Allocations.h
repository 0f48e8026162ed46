#pragma once

#include <cstddef>

namespace Vesperloom {

/// How often this thread has called `new`. Our code allocates in no other way; the C libraries use malloc.
std::size_t AllocationsSoFar();

} // namespace Vesperloom
