/*
 * Builds, steps and draws an engine that has no window. Each input helper reports its event and
 * then runs a frame, so the game has had a chance to react when the call returns. Run and RunUntil
 * count frames of game time, while WaitUntil runs frames of zero length against a real clock. The
 * device, the key store and the data folder are members of the fixture, so their contents carry
 * over when RestartEngine replaces the engine.
 */
#include "Support/TestEngine.h"

#include "Engine/Host/OffscreenTarget.h"
#include "Engine/Host/SystemDevice.h"
#include "Engine/Input/InputState.h"
#include "Engine/Net/WebClient.h"

#include <gtest/gtest.h>

#include <thread>

namespace Vesperloom {

TestEngine::TestEngine(std::function<void(Host&)> configure) : configureHost(std::move(configure))
{
    RestartEngine();
}

// The engine stops before the errors are read, so that what it logs while shutting down counts
// too.
TestEngine::~TestEngine()
{
    StopEngine();
    for (const auto& error : Logged.Errors)
        ADD_FAILURE() << "The game logged an error: " << error;
}

void TestEngine::RestartEngine()
{
    // Assigning to the pointer alone would build the new engine while the old one still lived.
    // Stopping first also lets configureHost replace objects that the old engine was using.
    StopEngine();
    Host host{.Device = Device,
              .KeyStore = Keys,
              .DataFolder = Data.Path(),
              .ResourceFolder = SystemDevice::ResourceFolder(),
              .ApplicationVersion = "0.1.0"};
    if (configureHost)
        configureHost(host);
    engine = std::make_unique<Engine>(std::move(host));
}

void TestEngine::Step(int frames, double frameSeconds)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (!Engine::Web().IsIdle())
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
        engine->RunFrame(frameSeconds);
    }
}

void TestEngine::Run(double seconds)
{
    Step(RoundToEven(seconds / FrameSeconds));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is checked before the first frame and after the last one: one second allows 60
    // frames and 61 checks, and zero seconds a single check.
    for (int frames = RoundToEven(seconds / FrameSeconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

void TestEngine::WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // One frame runs before the first check, even when the condition already holds.
    for (Step(1, 0); !condition(); Step(1, 0)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("What the test waited for did not happen.");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TestEngine::WaitForNetwork()
{
    WaitUntil([] { return Engine::Web().IsIdle(); });
}

void TestEngine::Press(Vec2 position)
{
    Engine::Input().PressPointer(position);
    Step();
}

void TestEngine::MoveTo(Vec2 position)
{
    Engine::Input().MovePointer(position);
    Step();
}

void TestEngine::Release(Vec2 position)
{
    Engine::Input().ReleasePointer(position);
    Step();
}

void TestEngine::PressBack()
{
    Engine::Input().PressBack();
    Step();
}

void TestEngine::TapAt(Vec2 position)
{
    Press(position);
    Release(position);
}

Renderer& TestEngine::Draw()
{
    // One for the process, as in the game: cached sprites and fonts outlive an engine, and belong to this context.
    static auto& target = *new OffscreenTarget;

    // The size is read at each call, so a screen that the test has changed shows in the next
    // drawing.
    const ScreenInfo& screen = Engine::Screen();
    Renderer& renderer = target.Prepare(screen.Width, screen.Height);
    engine->Draw(renderer, {{0, 0}, screen.Size()});
    return renderer;
}

Bitmap TestEngine::Screenshot()
{
    return Draw().ReadScreen();
}

} // namespace Vesperloom

// The software graphics driver keeps compiled shaders where the leak checker finds no pointer to them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n";
}
