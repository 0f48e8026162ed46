#pragma once

#include "Engine/Ui/RectTransform.h"

namespace Vesperloom {

struct PieceDefinition;

namespace KawaiiFaceUiFactory {

/// Builds a creature's resting face out of UI images, in the middle of a body that is `canvasSize` across.
RectTransform& Build(std::string_view name, RectTransform& parent, float canvasSize, const PieceDefinition& definition);

} // namespace KawaiiFaceUiFactory

} // namespace Vesperloom
