/*
 * Keeps a list of the enabled graphics and draws them, sorted from back to front, through the main
 * camera.
 */
#include "Engine/Render/WorldGraphic.h"

#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

namespace Vesperloom {

void WorldGraphic::OnEnable()
{
    auto& visible = Engine::Painter().visible;
    slot = visible.size();
    visible.push_back(this);
}

void WorldGraphic::OnDisable()
{
    auto& visible = Engine::Painter().visible;
    // The last graphic fills the gap and takes over its slot. The list's order is free, since Draw
    // sorts a copy.
    visible[slot] = visible.back();
    visible[slot]->slot = slot;
    visible.pop_back();
}

void WorldPainter::Draw(Renderer& renderer)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;

    sorted.clear();
    // Negated because later entries land in front: textures 3 and 7 sort as -7, -3.
    for (const WorldGraphic* graphic : visible)
        sorted.push_back({graphic->SortingOrder, -graphic->TextureSerial(), graphic->serial, graphic});
    std::ranges::sort(sorted);

    renderer.Clear(camera->Background);
    renderer.SetView(camera->View());
    for (const Entry& entry : sorted)
        entry.Graphic->Draw(renderer);
}

} // namespace Vesperloom
