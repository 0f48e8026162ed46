#pragma once

#include "Engine/Text/TextLayout.h"

namespace Vesperloom {

class Renderer;

/// The colours of a text. The fill's alpha fades the outline and the shadow too.
struct TextInk {
    Color Fill = White;
    TextOutline Outline;
    Color Shadow = Transparent;
};

/// Draws the shadow, then the outline, then the letters, so that no letter's rim covers its neighbour.
void PaintText(Renderer& renderer, const Affine& toScreen, Font& font, const TextLayout& layout,
               const TextFormat& format, const TextInk& ink);

} // namespace Vesperloom
