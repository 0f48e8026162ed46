#pragma once

#include "Presentation/Toolkit/PremiumUiFactory.h"

namespace Vesperloom {

struct PieceDefinition;
struct ThemeDefinitionSO;

/// What every board's row begins with: its rank and a creature.
struct BoardRowOptions {
    /// The place in the list, from 0, which gives the rank its colour.
    int Index = 0;
    int Rank = 0;
    std::string_view CreatureName;
    const PieceDefinition* Creature = nullptr;
};

/// The pieces that the three boards are made of. The goals share the row's surface and the labels.
namespace BoardUi {

/// The most rows that a board shows.
inline constexpr int Length = 20;

inline constexpr Anchors HeaderPlace{{0, 0.7f}, {1, 0.88f}};

/// A scrolling list between the header and the footer. Returns the parent of its rows.
RectTransform& List(std::string_view name, RectTransform& content);

/// A cream panel as the next row of a list.
RectTransform& RowSurface(std::string_view name, RectTransform& list, float height);

/// A row with its left end filled in. The rest, from 0.29 of its width, is the caller's.
RectTransform& Row(std::string_view name, RectTransform& list, const ThemeDefinitionSO& theme,
                   const BoardRowOptions& options);

void Footer(std::string_view name, RectTransform& content, std::string_view text);

/// A bold text that stays inside its place whatever it says: it shrinks, and then it is cut off.
UiText& Label(std::string_view name, RectTransform& parent, std::string_view text, const Anchors& place, float size,
              Color tint, TextAlignment alignment = TextAlignment::Center);

} // namespace BoardUi

} // namespace Vesperloom
