#pragma once

#include "Desktop/DesktopSdks.h"
#include "Engine/Engine.h"
#include "Engine/Host/FolderLock.h"
#include "Engine/Host/GraphicsWindow.h"
#include "Engine/Host/SecretServiceKeyStore.h"
#include "Engine/Host/SystemDevice.h"

namespace Vesperloom {

/// The engine as a desktop runs it: in a window, on the player's data folder, with sound and the Secret Service.
class DesktopHost {
public:
    /// Throws std::runtime_error, with one line for the player, when the game cannot run here or is running already.
    DesktopHost();

    GraphicsWindow& Window() { return window; }
    Engine& GetEngine() { return engine; }

private:
    const std::filesystem::path dataFolder = SystemDevice::DataFolder();
    const FolderLock lock{dataFolder};
    GraphicsWindow window;
    SystemDevice device;
    SecretServiceKeyStore keyStore{dataFolder};
    DesktopSdks sdks{keyStore};
    Engine engine;
};

} // namespace Vesperloom
