// The baseline for the game's start and its memory: a window with a GL context, which shows one frame of plain black.
// Its memory is read before that frame, as it always was.

#include "Bench/Measure.h"
#include "Engine/Host/GraphicsWindow.h"

#include <GLES3/gl3.h>

int main()
{
    using namespace Vesperloom;

    GraphicsWindow window(GraphicsWindow::Kind::Visible);
    const double peak = PeakMegabytes();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    glFinish();
    Print({{"peak_mb", peak}});
}
