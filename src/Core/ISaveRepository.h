#pragma once

#include "Core/SaveData.h"

namespace Vesperloom {

/// Where the player's state is kept between sessions.
class ISaveRepository {
public:
    virtual ~ISaveRepository() = default;

    /// A new record when there is none to read.
    virtual SaveData Load() = 0;
    virtual void Save(const SaveData& data) = 0;
};

} // namespace Vesperloom
