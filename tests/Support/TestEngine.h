#pragma once

#include "Base/Task.h"
#include "Engine/Engine.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/GameObject.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Support/TestDevice.h"

namespace Vesperloom {

/// Every name from the top of the scene down to the object, which tells apart two objects of the same name.
std::string PathOf(const GameObject& object);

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

    // A path such as "RemoveItem/Buy" names a shown object and, in order, any of those above it. Of several matches,
    // the one that leaves out the fewest levels wins, and then the front-most. What needs an object that is not shown
    // throws, which fails the test.
    static GameObject* Find(std::string_view path);
    bool IsShown(std::string_view path) { return Find(path) != nullptr; }

    template <class T>
    T& Get(std::string_view path)
    {
        if (auto* component = Shown(path).GetComponent<T>())
            return *component;
        throw std::runtime_error(std::string(path) + " has no component of that kind.");
    }

    /// The object's own text, else the first one shown below it, such as a button's label.
    std::string Text(std::string_view path);

    // These go through the hit test. They scroll the target into view first, and throw when something covers it.
    void Tap(std::string_view path);
    void Drag(std::string_view path, Vec2 pixels, int frames = 10);
    /// Taps a text field and types over all that it holds.
    void Type(std::string_view path, std::string text);

    /// Draws the game as it stands, offscreen.
    Renderer& Draw();
    Bitmap Screenshot();

protected:
    std::function<void(Host&)> configureHost;

private:
    GameObject& Shown(std::string_view path);
    Vec2 Reach(std::string_view path);
    void ScrollIntoView(std::string_view path);

    std::unique_ptr<Engine> engine;
};

} // namespace Vesperloom
