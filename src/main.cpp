#include "Base/Log.h"
#include "Desktop/DesktopSdks.h"
#include "Engine/Engine.h"
#include "Engine/Host/FolderLock.h"
#include "Engine/Host/GraphicsWindow.h"
#include "Engine/Host/SecretServiceKeyStore.h"
#include "Engine/Host/SystemDevice.h"
#include "Engine/Host/WindowLoop.h"
#include "Engine/Resources/ResourceStore.h"
#include "Presentation/Scenes.h"

#include <csignal>
#include <cstdlib>

namespace Vesperloom {
namespace {

void SetWindowIcon(GraphicsWindow& window)
{
    try {
        if (const auto icon = Engine::Resources().FindFile("Vesperloom/Art/window_icon", ".png"))
            window.SetIcon(Bitmap::LoadPng(*icon));
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("Window icon could not be read: ") + failure.what());
    }
}

int Play()
{
    const auto dataFolder = SystemDevice::DataFolder();
    const FolderLock lock(dataFolder);
    if (lock.IsTakenByAnother())
        throw std::runtime_error("Vesperloom is already running.");

    GraphicsWindow window(GraphicsWindow::Kind::Visible);
    SystemDevice device;
    SecretServiceKeyStore keyStore(dataFolder);
    DesktopSdks sdks(keyStore);
    sdks.Interfaces().Hosts = {.AppIdentityUri = VESPERLOOM_APP_IDENTITY_URI,
                               .MainnetRpcUrl = VESPERLOOM_MAINNET_RPC_URL,
                               .SnsPrimaryDomainUrl = VESPERLOOM_PRIMARY_DOMAIN_URL};
    Engine engine({
        .Device = device,
        .KeyStore = keyStore,
        .DataFolder = dataFolder,
        .ResourceFolder = SystemDevice::ResourceFolder(),
        .ApplicationVersion = VESPERLOOM_VERSION,
        .RandomSeed = static_cast<std::uint32_t>(device.TickCount()),
        .DecodeArtAhead = true,
        .Sound = AudioOutput::Device,
        .Sdks = &sdks.Interfaces(),
    });
    SetWindowIcon(window);

    WindowLoop loop(window, engine);
    RegisterScenes(Engine::Scenes());
    engine.Start(SceneNames::Bootstrap);
    loop.Run();

    if (const auto& reason = Engine::AbortReason()) {
        GraphicsWindow::ShowError(*reason);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Vesperloom

int main()
{
    using namespace Vesperloom;

    // SDL turns these into a request to quit, but only where it finds them unhandled, and a shell starts its
    // background jobs with SIGINT ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGPIPE, SIG_IGN);

    const Subscription console = Log::EchoToConsole();
    try {
        return Play();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return EXIT_FAILURE;
    }
}
