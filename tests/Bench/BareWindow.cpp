// The baseline for the game's start and its memory: a window with a GL context, in which nothing is drawn.

#include "Bench/Measure.h"
#include "Engine/Host/GraphicsWindow.h"

int main()
{
    using namespace Vesperloom;

    const GraphicsWindow window(GraphicsWindow::Kind::Visible);
    Print({{"peak_mb", PeakMegabytes()}});
}
