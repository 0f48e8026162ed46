#pragma once

#include "Core/GameplayEventBus.h"
#include "Core/SaveData.h"
#include "Meta/PersistCallback.h"

namespace Vesperloom {

/// Counts how often each creature has been created, and announces the first time.
class CollectionService {
public:
    /// The creature's id.
    Event<std::string> PieceDiscovered;

    CollectionService(SaveData& save, GameplayEventBus& eventBus, PersistCallback persist);

    bool IsDiscovered(std::string_view pieceId) const { return save.IsDiscovered(pieceId); }
    int TimesCreated(std::string_view pieceId) const;

private:
    void OnStat(const GameplayStatEvent& stat);

    SaveData& save;
    PersistCallback persist;
    Subscription listening;
};

} // namespace Vesperloom
