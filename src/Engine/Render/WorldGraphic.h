#pragma once

#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

namespace Vesperloom {

class Renderer;

/// Something that the camera sees.
class WorldGraphic : public Component {
public:
    Color Tint = White;

    /// A higher order is drawn in front. Within one order, graphics are grouped by texture, the older texture in front.
    int SortingOrder = 0;

private:
    friend class WorldPainter;

    virtual int TextureSerial() const = 0;
    virtual void Draw(Renderer& renderer) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    static inline int graphicsMade = 0;

    const int serial = ++graphicsMade;
    std::size_t slot = 0;
};

/// Draws the enabled world graphics through the main camera.
class WorldPainter {
public:
    void Draw(Renderer& renderer);

private:
    friend class WorldGraphic;

    struct Entry {
        int Order;
        int Texture;
        int Serial;
        const WorldGraphic* Graphic;

        auto operator<=>(const Entry&) const = default;
    };

    std::vector<WorldGraphic*> visible;
    std::vector<Entry> sorted;
};

} // namespace Vesperloom
