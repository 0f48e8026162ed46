#pragma once

#include <memory>

namespace Vesperloom {

/// A shared, read-only asset; empty when there is none. A JSON record holds one as its resource path.
template <class T>
using AssetRef = std::shared_ptr<const T>;

/// Only the engine looks inside a sprite. To everything below it, a sprite is an opaque handle.
class Sprite;
using SpriteRef = AssetRef<Sprite>;

} // namespace Vesperloom
