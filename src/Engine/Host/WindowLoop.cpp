/*
 * Each round of Run drains SDL's events into the engine's input, runs one frame, and sleeps until
 * the next is due. Pointer positions go through ToScreen, which relies on the screenInWindow that
 * FitScreen last worked out. While minimised, the loop goes on handling events but runs no frames.
 */
#include "Engine/Host/WindowLoop.h"

#include "Engine/Engine.h"
#include "Engine/Host/GraphicsWindow.h"
#include "Engine/Input/InputState.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace Vesperloom {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FramePeriod{1'000'000'000 / 60};

/// A signal does not end SDL's wait for events, so a minimised game looks up this often.
constexpr int MinimisedWaitMilliseconds = 250;

// Control is asked for only where the table says so: Ctrl+A gives SelectAll, while a plain A
// matches nothing here and comes as SDL_TEXTINPUT. The other keys act with or without Control.
void HandleKey(const SDL_KeyboardEvent& event)
{
    using enum KeyStroke::Kind;
    constexpr struct {
        SDL_Keycode Code;
        bool Control;
        KeyStroke::Kind Stroke;
    } strokes[] = {
        {SDLK_BACKSPACE, false, Backspace}, {SDLK_DELETE, false, Delete},
        {SDLK_LEFT, false, Left},           {SDLK_RIGHT, false, Right},
        {SDLK_HOME, false, Home},           {SDLK_END, false, End},
        {SDLK_RETURN, false, Enter},        {SDLK_KP_ENTER, false, Enter},
        {SDLK_a, true, SelectAll},          {SDLK_v, true, Paste},
    };

    const SDL_Keysym& key = event.keysym;
    // A held key repeats its stroke in a text field, but goes back only once.
    if ((key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) && !event.repeat)
        Engine::Input().PressBack();
    for (const auto& [code, control, stroke] : strokes) {
        if (key.sym == code && (!control || (key.mod & KMOD_CTRL)))
            Engine::Input().Type({.Key = stroke, .Shift = (key.mod & KMOD_SHIFT) != 0});
    }
}

} // namespace

WindowLoop::WindowLoop(GraphicsWindow& gameWindow, Engine& gameEngine) : window(gameWindow), engine(gameEngine)
{
    // Run handles events before its first frame, and ToScreen needs a screen by then.
    FitScreen();
}

void WindowLoop::Run()
{
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!Engine::AbortReason()) {
        // The null leaves the event in the queue, for the poll below to pick up.
        if (minimised)
            SDL_WaitEventTimeout(nullptr, MinimisedWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        // Checked before minimised, so that a minimised game can be closed too.
        if (quitRequested) {
            engine.Quit();
            return;
        }
        if (minimised)
            continue;

        const auto now = Clock::now();
        // lastFrame stands still while minimised, so the first frame afterwards is told of the
        // whole time away.
        RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

        // Vsync may be missing, or faster than 60. A late frame is not made up for.
        nextFrame = std::max(nextFrame + FramePeriod, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void WindowLoop::RunFrame(double elapsedSeconds)
{
    FitScreen();
    // Present belongs to the callback, so a frame for which the engine does not call it leaves the
    // last picture up.
    engine.RunFrame(elapsedSeconds, [this] {
        engine.Draw(renderer, screenInWindow);
        window.Present();
    });
}

// SDL reports the first finger as the mouse, and ignores further fingers.
void WindowLoop::Handle(const SDL_Event& event)
{
    InputState& input = Engine::Input();
    switch (event.type) {
    // SDL sends this when its last window is closed, and for the SIGINT and SIGTERM that it
    // catches.
    case SDL_QUIT:
        quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window);
        break;
    case SDL_MOUSEMOTION:
        input.MovePointer(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PressPointer(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.ReleasePointer(ToScreen(event.button.x, event.button.y));
        // A lifted finger is over nothing, unlike a mouse. The withdrawal is queued behind the
        // release, so the game sees the release first, with the pointer still present.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            input.WithdrawPointer();
        break;
    case SDL_MOUSEWHEEL:
        input.TurnWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        input.Type({.Text = event.text.text});
        break;
    }
}

void WindowLoop::Handle(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Focus is separate from being minimised: a visible window that loses it goes on running
        // frames.
        engine.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Engine::Input().WithdrawPointer();
        break;
    }
}

void WindowLoop::SetMinimised(bool value)
{
    // SDL may send both MINIMIZED and HIDDEN for one change. The engine hears of it once.
    if (std::exchange(minimised, value) != value)
        engine.SetPaused(value);
}

// Runs before each frame instead of on resize events, so a change of pixel density is caught as
// well.
void WindowLoop::FitScreen()
{
    const Vec2 size = window.DrawableSize();
    screenInWindow = Letterbox(RoundToEven(size.X), RoundToEven(size.Y));
    engine.SetScreen({RoundToEven(screenInWindow.Width()), RoundToEven(screenInWindow.Height())});
}

// A pointer in the black bars or outside the window counts as being on the screen's edge, under whatever covers that.
Vec2 WindowLoop::ToScreen(int x, int y) const
{
    // Half a pixel inside the edge is the middle of the outermost pixel: on a screen 540 wide, X
    // runs from 0.5 to 539.5. Letterbox gives at least 1 x 1, so the lower bound never passes the
    // upper one.
    const Vec2 pixels = window.ToPixels(x, y) - screenInWindow.Min;
    return {std::clamp(pixels.X, 0.5f, screenInWindow.Width() - 0.5f),
            std::clamp(pixels.Y, 0.5f, screenInWindow.Height() - 0.5f)};
}

} // namespace Vesperloom
