#pragma once

#include "Presentation/Toolkit/Popup.h"

namespace Vesperloom {

class AppBootstrapper;
class GameSessionController;

/// A pop-up to read in the middle of a run. It stops the game's time without pausing the run, and gives back only what
/// it took.
class FreezingOverlay {
public:
    FreezingOverlay(const FreezingOverlay&) = delete;
    FreezingOverlay& operator=(const FreezingOverlay&) = delete;
    virtual ~FreezingOverlay() = default;

    bool IsOpen() const { return popup.IsOpen(); }

    /// Does nothing while the run is paused or over.
    void Open();
    void Close();

    /// Without a sound, and whether or not it is open.
    void CloseImmediate();

protected:
    /// The pop-up gets its close button here.
    FreezingOverlay(const GameSessionController& gameSession, AppBootstrapper& bootstrap, std::string_view name,
                    RectTransform& overlayRoot, PopupOptions options);

    RectTransform& Panel() const { return popup.Panel(); }

    AppBootstrapper& app;

private:
    virtual void Refresh() = 0;

    Popup& BuildPopup(std::string_view name, RectTransform& overlayRoot, PopupOptions options);

    const GameSessionController& session;
    Popup& popup;
    bool frozeTime = false;
};

} // namespace Vesperloom
