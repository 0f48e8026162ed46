#pragma once

#include "Engine/Render/Renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Vesperloom {

class Engine;
class GraphicsWindow;

/// Runs the engine in a window: passes on its events, and paces the frames at 60 a second.
class WindowLoop {
public:
    WindowLoop(GraphicsWindow& gameWindow, Engine& gameEngine);

    /// Returns when the window is closed, on SIGTERM or SIGINT, or when the engine aborts.
    void Run();

    /// One frame, without the pacing.
    void RunFrame(double elapsedSeconds);

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool value);
    void FitScreen();
    Vec2 ToScreen(int x, int y) const;

    GraphicsWindow& window;
    Engine& engine;
    Renderer renderer;
    Box screenInWindow;
    bool minimised = false;
    bool quitRequested = false;
};

} // namespace Vesperloom
