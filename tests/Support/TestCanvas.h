#pragma once

#include "Engine/Engine.h"
#include "Engine/Scene/SceneManager.h"
#include "Presentation/Toolkit/UiFactory.h"

namespace Vesperloom {

/// An empty canvas in the running engine. On the default screen, two of its units are one pixel.
inline RectTransform& NewCanvas(int sortingOrder = 100)
{
    return UiFactory::EnsureCanvas(Engine::Scenes().CreateObject("Canvas"), sortingOrder);
}

} // namespace Vesperloom
