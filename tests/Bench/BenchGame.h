#pragma once

#include "Desktop/DesktopHost.h"
#include "Engine/Render/Renderer.h"
#include "Presentation/AppBootstrapper.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace Vesperloom {

/// A veteran's save in a temporary folder, which is from now on the data folder of this process and its children.
class VeteranData {
public:
    VeteranData();

private:
    TempFolder home;
};

/// The game on the host of the real program, with its frames run by hand.
class BenchGame {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr Box Screen{{0, 0}, {540, 960}};

    explicit BenchGame(const char* scene);

    AppBootstrapper& App() const { return *AppBootstrapper::Instance(); }
    Engine& GetEngine() { return host.GetEngine(); }
    Renderer& GetRenderer() { return renderer; }

    /// Runs a frame, which leaves out the drawing unless `draw` does it. Throws once the game has logged an error.
    void Step(const std::function<void()>& draw = nullptr);

    /// Draws the game as it stands, and waits until the picture is finished.
    void Draw();
    void Present() { host.Window().Present(); }

private:
    LogCapture logged;
    VeteranData data;
    DesktopHost host;
    Renderer renderer;
};

} // namespace Vesperloom
