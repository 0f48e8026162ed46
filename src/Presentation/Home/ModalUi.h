#pragma once

#include "Presentation/Toolkit/PremiumUiFactory.h"

namespace Vesperloom {

struct PieceDefinition;

/// The pieces that several of the home screen's modals are made of.
namespace ModalUi {

/// A bold text that stays inside its place whatever it says: it shrinks, and then it is cut off.
UiText& Line(std::string_view name, RectTransform& parent, std::string_view text, const Anchors& place, float size,
             Color tint, TextAlignment alignment = TextAlignment::Center);

/// A square card with the player's creature on it, when there is one.
void AvatarCard(std::string_view name, RectTransform& parent, const Anchors& place, const PieceDefinition* avatar,
                float avatarSize);

/// A cream panel as the next row of a list.
RectTransform& RowSurface(std::string_view name, RectTransform& list, float height);

} // namespace ModalUi

} // namespace Vesperloom
