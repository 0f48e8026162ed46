/*
 * Shows a pop-up over a running game with the time scale at zero. The flag frozeTime links Open to
 * CloseImmediate: it is set only if time was moving, so a stop made by something else is left
 * alone.
 */
#include "Presentation/Game/FreezingOverlay.h"

#include "Engine/Engine.h"
#include "Engine/Scene/GameTime.h"
#include "Gameplay/GameSessionController.h"
#include "Infrastructure/AudioService.h"
#include "Presentation/AppBootstrapper.h"

namespace Vesperloom {

FreezingOverlay::FreezingOverlay(const GameSessionController& gameSession, AppBootstrapper& bootstrap,
                                 std::string_view name, RectTransform& overlayRoot, PopupOptions options)
    : app(bootstrap), session(gameSession), popup(BuildPopup(name, overlayRoot, std::move(options)))
{}

Popup& FreezingOverlay::BuildPopup(std::string_view name, RectTransform& overlayRoot, PopupOptions options)
{
    // This runs while popup is still being initialized, so the callback may only be called later.
    options.OnClose = [this] { Close(); };
    return Popup::Build(name, overlayRoot, options);
}

void FreezingOverlay::Open()
{
    if (IsOpen() || session.State() == RunState::Paused || session.State() == RunState::GameOver)
        return;
    app.Audio().PlayUi();
    frozeTime = Engine::Time().Scale() > 0;
    Engine::Time().SetScale(0);
    Refresh();
    popup.Show(42, 0.28f);
}

void FreezingOverlay::Close()
{
    if (!IsOpen())
        return;
    app.Audio().PlayUi();
    CloseImmediate();
}

// The flag is cleared as it is read, so a second call leaves the time scale untouched.
void FreezingOverlay::CloseImmediate()
{
    popup.Hide();

    // A paused run gets its time back when it is resumed.
    if (std::exchange(frozeTime, false) && session.State() != RunState::Paused)
        Engine::Time().SetScale(1);
}

} // namespace Vesperloom
