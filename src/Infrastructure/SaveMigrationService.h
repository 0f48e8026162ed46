#pragma once

#include "Core/SaveData.h"

namespace Vesperloom {

/// Brings a record that any version of the game wrote up to the current schema.
class SaveMigrationService {
public:
    static SaveData Migrate(SaveData data, const EconomyConfigSO* economy);
};

} // namespace Vesperloom
