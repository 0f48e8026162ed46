#include "Base/Log.h"
#include "Desktop/DesktopHost.h"
#include "Engine/Host/WindowLoop.h"
#include "Presentation/Scenes.h"

#include <csignal>
#include <cstdlib>

namespace Vesperloom {
namespace {

int Play()
{
    DesktopHost host;
    WindowLoop loop(host.Window(), host.GetEngine());
    RegisterScenes(Engine::Scenes());
    host.GetEngine().Start(SceneNames::Bootstrap);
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
