#pragma once

#include "Base/AssetRef.h"
#include "Engine/Render/Bitmap.h"

namespace Vesperloom {

/// The basic shapes of the world and the UI. They are white, for their users to tint. Each is drawn on its first
/// request and then kept for the life of the process. Main thread only.
namespace RuntimeSpriteLibrary {

// One unit across, unless said otherwise.
const SpriteRef& Circle();
const SpriteRef& Square();
/// 2 x 1 units, with a nine-slice border of 20 pixels.
const SpriteRef& RoundedRect();
const SpriteRef& Sparkle();
/// 1 x 0.5 units.
const SpriteRef& KawaiiMouth();
const SpriteRef& BubbleRing();
const SpriteRef& SoftSmoke();
const SpriteRef& FivePointStar();

enum class Shape { Circle, Square, RoundedRect, Sparkle, KawaiiMouth, BubbleRing, SoftSmoke, FivePointStar };

/// The pixels that a shape's sprite is made from.
Bitmap Paint(Shape shape);

/// How an opacity is stored: limited to 0..1, then rounded to the nearest of 0 to 255, halves to the even one.
std::uint8_t AlphaByte(float alpha);

} // namespace RuntimeSpriteLibrary

} // namespace Vesperloom
