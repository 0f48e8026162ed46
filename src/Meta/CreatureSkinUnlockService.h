#pragma once

#include "Base/Event.h"
#include "Core/SaveData.h"
#include "Meta/PersistCallback.h"

namespace Vesperloom {

enum class RewardedViewOutcome { Refused, Counted, Unlocked };

/// Knows which creature sets the player owns, and counts rewarded videos toward the others.
class CreatureSkinUnlockService {
public:
    Event<> Changed;

    /// Without a catalog, only the sets listed in the save are owned.
    CreatureSkinUnlockService(SaveData& save, const CreatureSkinCatalogSO* catalog, PersistCallback persist);

    bool IsUnlocked(std::string_view setId) const;

    /// The videos watched so far. Asking gives the set a record in the save.
    int Progress(std::string_view setId);
    int Required(std::string_view setId) const;

    /// Refuses a set that is unknown, owned, or not gained by videos.
    RewardedViewOutcome TryRecordRewardedView(std::string_view setId);

private:
    const CreatureSkinSetSO* FindSet(std::string_view setId) const;

    SaveData& save;
    const CreatureSkinCatalogSO* catalog;
    PersistCallback persist;
};

} // namespace Vesperloom
