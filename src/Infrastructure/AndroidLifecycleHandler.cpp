/*
 * Forwards the engine's pause, focus and quit signals as the game's own events.
 */
#include "Infrastructure/AndroidLifecycleHandler.h"

#include "Engine/Engine.h"

namespace Vesperloom {

void AndroidLifecycleHandler::Awake()
{
    AppLifecycle& app = Engine::Lifecycle();
    listening += app.PauseChanged.Subscribe([this](bool paused) { PauseChanged.Raise(paused); });
    listening += app.FocusChanged.Subscribe([this](bool focused) {
        // Listeners can hear true twice in a row when a pause accompanies the lost focus.
        if (!focused)
            PauseChanged.Raise(true);
    });
    listening += app.Quitting.Subscribe([this] { QuitRequested.Raise(); });
}

} // namespace Vesperloom
