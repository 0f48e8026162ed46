/*
 * Brings up SDL's video, then a window, then its OpenGL ES 3 context, and takes them down in
 * reverse, since video is the first member and context the last. A step that fails throws, and
 * what was built before it is released on the way out. Sizes are asked of SDL at each call, so a
 * resized window needs no bookkeeping here.
 */
#include "Engine/Host/GraphicsWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace Vesperloom {

namespace {

constexpr const char* Title = "Vesperloom";

bool DriverHasDisplay()
{
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL names no driver before SDL_Init or after SDL_Quit, and that counts as having no display.
    const std::string_view driver = name ? name : "dummy";
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

int PreferredHeight()
{
    constexpr int wanted = 960;
    constexpr int titleBar = 48;
    SDL_Rect room;
    if (!DriverHasDisplay() || SDL_GetDisplayUsableBounds(0, &room) != 0)
        return wanted;
    // The multiple of 16 keeps the width, 9/16 of this, a whole number. With 900 units free, 852
    // remain under the title bar, which gives a height of 848 and a width of 477.
    return std::clamp(room.h - titleBar, 320, wanted) / 16 * 16;
}

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

} // namespace

GraphicsWindow::VideoSystem::VideoSystem(Kind kind)
{
    if (kind == Kind::Offscreen) {
        // The override priority beats a driver chosen through the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL's handlers would turn SIGINT and SIGTERM into quit events, which go unnoticed where
        // nobody polls for events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, Title);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("Vesperloom needs a display, and could not open one");

    // With no display SDL falls back to an invisible driver, where the game would run unseen for ever.
    if (!DriverHasDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw std::runtime_error("Vesperloom needs a display, and found none.");
    }
}

GraphicsWindow::VideoSystem::~VideoSystem()
{
    SDL_Quit();
}

GraphicsWindow::GraphicsWindow(Kind kind)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const int height = PreferredHeight();
    window.reset(SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Also catches a window that failed, since context then stays null.
    if (!context)
        Fail("Vesperloom needs OpenGL ES 3, and could not start it");

    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    SDL_GL_SetSwapInterval(1);
    // SDL starts with text input on, which would bring up an input method for the whole game.
    SDL_StopTextInput();
}

void GraphicsWindow::SetIcon(const Bitmap& icon)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width, icon.Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    for (int row = 0; row < icon.Height; ++row) {
        // Steps by pitch, as SDL may pad its rows beyond the width of the picture.
        auto* line = reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + row * surface->pitch);
        std::copy_n(&icon.At(0, icon.Height - 1 - row), icon.Width, line);
    }
    // SDL keeps a copy of its own, so the surface can go at once.
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void GraphicsWindow::ShowError(const std::string& message)
{
    if (DriverHasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Title, message.c_str(), nullptr);
}

Vec2 GraphicsWindow::DrawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 GraphicsWindow::ToPixels(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // The half aims at the middle of a unit. In a 540 x 960 window with 1080 x 1920 pixels, the
    // top left unit (0, 0) becomes pixel position (1, 1919).
    return DrawableSize() * Vec2{(x + 0.5f) / width, 1 - (y + 0.5f) / height};
}

void GraphicsWindow::Present()
{
    SDL_GL_SwapWindow(window.get());
}

} // namespace Vesperloom
