#pragma once

#include "Engine/Render/Renderer.h"

namespace Vesperloom {

/// Draws a picture that is opaque up to its edges as a stroke along the quad's x axis. Each pixel gets the share of it
/// that it covers, so a stroke about a pixel thick, or thinner, has neither steps nor gaps.
void DrawThinPicture(Renderer& renderer, const Texture& picture, Color tint, const Affine& transform, Box quad);

} // namespace Vesperloom
