#pragma once

#include "Base/Maths.h"
#include "Engine/Scene/Component.h"

namespace Vesperloom {

/// An orthographic view of the world, centred on its object. Without one, the world is not drawn.
class Camera : public Component {
public:
    Color Background = Black;

    /// The view is the smallest one of the screen's shape that holds this much of the world.
    Vec2 LeastViewSize{10, 10};

    /// The camera that the world is drawn through: the one enabled last, or none.
    static Camera* Main();

    Box View() const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vesperloom
