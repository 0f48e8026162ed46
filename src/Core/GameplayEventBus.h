#pragma once

#include "Base/Event.h"
#include "Core/RuntimeContracts.h"

namespace Vesperloom {

/// Carries a run's statistics to progression and analytics: synchronously, in the order in which they subscribed.
class GameplayEventBus {
public:
    Event<GameplayStatEvent> EventRaised;

    void Publish(GameplayStatEvent gameplayEvent) const { EventRaised.Raise(std::move(gameplayEvent)); }
};

} // namespace Vesperloom
