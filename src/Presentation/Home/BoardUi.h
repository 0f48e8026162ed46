#pragma once

#include "Presentation/Home/ModalUi.h"

namespace Vesperloom {

struct PieceDefinition;
struct ThemeDefinitionSO;

/// What every board's row begins with: its rank and a creature.
struct BoardRowOptions {
    /// The place in the list, from 0, which gives the rank its colour.
    int Index = 0;
    int Rank = 0;
    float RankLeft = 0;
    float RankSize = 0;
    std::string_view CreatureName;
    float CreatureSize = 0;
    const PieceDefinition* Creature = nullptr;
};

/// The pieces that the three boards are made of.
namespace BoardUi {

/// The most rows that a board shows.
inline constexpr int Length = 20;

inline constexpr Anchors HeaderPlace{{0, 0.7f}, {1, 0.88f}};

/// A scrolling list between the header and the footer. Returns the parent of its rows.
RectTransform& List(std::string_view name, RectTransform& content);

/// A row with its left end filled in. The rest, from 0.29 of its width, is the caller's.
RectTransform& Row(std::string_view name, RectTransform& list, const ThemeDefinitionSO& theme,
                   const BoardRowOptions& options);

void Footer(std::string_view name, RectTransform& content, std::string_view text);

} // namespace BoardUi

} // namespace Vesperloom
