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

    /// Writes the record when the game is paused, loses the focus or quits: a quiet moment, in which slow work that
    /// failed during play may be tried again.
    virtual void SaveAtPause(const SaveData& data) = 0;
};

} // namespace Vesperloom
