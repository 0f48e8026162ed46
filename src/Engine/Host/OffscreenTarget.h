#pragma once

#include "Engine/Host/GraphicsWindow.h"
#include "Engine/Render/Renderer.h"

namespace Vesperloom {

/// A renderer that draws into memory and needs no display.
class OffscreenTarget {
public:
    OffscreenTarget();

    /// The renderer, aimed at a target of that size.
    Renderer& Prepare(int width, int height);

private:
    GraphicsWindow window{GraphicsWindow::Kind::Offscreen};
    Renderer renderer;
    std::pair<int, int> size;
};

} // namespace Vesperloom
