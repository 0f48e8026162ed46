/*
 * Works out the box of the world that fills the screen, converts points between the two, and keeps
 * track of the main camera.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Engine.h"
#include "Engine/Scene/GameObject.h"

namespace Vesperloom {

namespace {
Camera* mainCamera = nullptr;
}

Camera* Camera::Main()
{
    return mainCamera;
}

Box Camera::View() const
{
    const float aspect = Engine::Screen().Aspect();
    // For a least size of 10 by 10, an aspect of 2 gives 20 by 10, and 0.5 gives 10 by 20.
    const float height = std::max(LeastViewSize.Y, LeastViewSize.X / aspect);
    return Box::Around(Object().Position(), {height * aspect, height});
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const
{
    return View().At(pixels / Engine::Screen().Size());
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    const Box view = View();
    return (world - view.Min) / view.Size() * Engine::Screen().Size();
}

void Camera::OnEnable()
{
    mainCamera = this;
}

void Camera::OnDisable()
{
    // Disabling another camera leaves the main one in place.
    if (mainCamera == this)
        mainCamera = nullptr;
}

} // namespace Vesperloom
