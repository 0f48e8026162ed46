/*
 * Starts the game on a desktop by building the window, device, key store, SDKs and engine in the
 * order in which the header declares them. That order matters: the folder lock exists before the
 * window is opened, and the engine comes last because it is given references to the others.
 */
#include "Desktop/DesktopHost.h"

#include "Base/Log.h"
#include "Engine/Resources/ResourceStore.h"

#include <malloc.h>

namespace Vesperloom {

namespace {

GraphicsWindow OpenOnlyWindow(const FolderLock& lock)
{
    // Checked before the window is made, so a second copy stops without showing one.
    if (lock.IsTakenByAnother())
        throw std::runtime_error("Vesperloom is already running.");
    return GraphicsWindow(GraphicsWindow::Kind::Visible);
}

/// Left to itself, glibc learns from the first large picture to keep such blocks when they are freed, and ends up
/// holding a dead copy of most of the art.
void ReturnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    // Setting a threshold by hand turns off glibc's own adjusting of it. Blocks from 128 KiB up
    // are then normally mapped separately and returned when freed, and free heap top beyond 4 MiB
    // is trimmed.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void SetWindowIcon(GraphicsWindow& window)
{
    try {
        // A missing icon is passed over silently; an unreadable one costs a warning and the start
        // goes on.
        if (const auto icon = Engine::Resources().FindFile("Vesperloom/Art/window_icon", ".png"))
            window.SetIcon(Bitmap::LoadPng(*icon));
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("Window icon could not be read: ") + failure.what());
    }
}

} // namespace

DesktopHost::DesktopHost()
    : window(OpenOnlyWindow(lock)), engine({
                                        .Device = device,
                                        .KeyStore = keyStore,
                                        .DataFolder = dataFolder,
                                        .ResourceFolder = SystemDevice::ResourceFolder(),
                                        .ApplicationVersion = VESPERLOOM_VERSION,
                                        .RandomSeed = static_cast<std::uint32_t>(device.TickCount()),
                                        .DecodeArtAhead = true,
                                        .Sound = AudioOutput::Device,
                                        .Sdks = &sdks.Interfaces(),
                                    })
{
    // Runs after the engine's constructor, which was given a pointer to this same struct, so the
    // engine must not need the hosts while it is being built.
    sdks.Interfaces().Hosts = {.AppIdentityUri = VESPERLOOM_APP_IDENTITY_URI,
                               .MainnetRpcUrl = VESPERLOOM_MAINNET_RPC_URL,
                               .SnsPrimaryDomainUrl = VESPERLOOM_PRIMARY_DOMAIN_URL};
    ReturnLargeBlocksToTheSystem();
    SetWindowIcon(window);
}

} // namespace Vesperloom
