#pragma once

#include "Base/Maths.h"
#include "Engine/Render/Bitmap.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Vesperloom {

/// A window of the system with a current OpenGL ES 3 context.
class GraphicsWindow {
public:
    enum class Kind {
        /// On the player's display: 540 x 960 where there is room, and resizable.
        Visible,
        /// Needs no display, and only serves to hold a context.
        Offscreen,
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit GraphicsWindow(Kind kind);

    void SetIcon(const Bitmap& icon);

    /// Shows a message box and waits for it to be closed. Does nothing without a display.
    static void ShowError(const std::string& message);

    /// In pixels, which on a high-density display are finer than the units that pointer positions come in.
    Vec2 DrawableSize() const;

    /// From window units with Y down to pixels with Y up.
    Vec2 ToPixels(int x, int y) const;

    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Vesperloom
