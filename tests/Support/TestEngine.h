#pragma once

#include "Base/Task.h"
#include "Engine/Engine.h"
#include "Engine/Render/Bitmap.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Support/TestDevice.h"

namespace Vesperloom {

/// The real engine with no window, on a clock and input that the test drives, and with the shipped resources.
/// An error in the log fails the test, unless the test has taken it out of `Logged.Errors`.
class TestEngine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `configure` may change the host before each engine is made from it.
    explicit TestEngine(std::function<void(Host&)> configure = nullptr);
    ~TestEngine();

    LogCapture Logged;
    TempFolder Data;
    TestDevice Device;
    MemoryKeyStore Keys;

    Engine& GetEngine() { return *engine; }

    /// Ends the engine as a killed process would, with no quit notice.
    void StopEngine() { engine.reset(); }

    /// Makes a new engine on the same data folder, device and key store.
    void RestartEngine();

    /// Frames take no real time, except while a web request is in flight: no time limit may run out early on it.
    void Step(int frames = 1, double frameSeconds = FrameSeconds);
    void Run(double seconds);

    /// Steps until the condition holds, and says whether it did within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Runs frames in which no game time passes until the condition holds. Throws after a minute of real time.
    void WaitUntil(const std::function<bool()>& condition);

    /// Waits in that way until no web request is in flight, including those that the answers lead to.
    void WaitForNetwork();

    template <class T>
    T Await(const Task<T>& task)
    {
        WaitUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // Each reports the input, in screen pixels, and runs one frame.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(Vec2 position);
    void PressBack();

    /// A press in one frame and a release in the next.
    void TapAt(Vec2 position);

    /// Draws the game as it stands, offscreen.
    Renderer& Draw();
    Bitmap Screenshot();

protected:
    std::function<void(Host&)> configureHost;

private:
    std::unique_ptr<Engine> engine;
};

} // namespace Vesperloom
