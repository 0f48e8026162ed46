#pragma once

#include "Base/Handle.h"
#include "Base/Maths.h"

#include <vector>

namespace Vesperloom {

class Canvas;
class GameObject;
class RectTransform;
class Renderer;
class ScrollView;
struct PointerState;

/// All the canvases: lays them out, draws them, and turns the pointer into hovers, presses, clicks and scrolling.
class UiSystem {
public:
    /// The front-most hit target at a point of the screen, or none.
    RectTransform* HitTest(Vec2 screenPixels);

    /// Runs the layout rules now. The engine does so once a frame, before drawing.
    void UpdateLayout();

    // For the engine.
    void HandlePointer(const PointerState& pointer);
    void Draw(Renderer& renderer);

private:
    friend class Canvas;

    const std::vector<Canvas*>& BackToFront();
    void Hover(GameObject* handler);
    void BeginPress(GameObject* handler, ScrollView* view, Vec2 position);
    void HoldPress(Vec2 position);
    void EndPress(const GameObject* releasedOn);
    void LetGoOfHandler(const GameObject* releasedOn);

    std::vector<Canvas*> canvases;

    Handle<GameObject> hovered;
    Handle<GameObject> pressed;
    Handle<GameObject> selected;
    Handle<ScrollView> pressedView;
    Vec2 pressPosition;
    bool scrolling = false;
};

} // namespace Vesperloom
