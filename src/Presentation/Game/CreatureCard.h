#pragma once

#include "Engine/Ui/UiElement.h"

namespace Vesperloom {

class CreaturePortrait;
class UiText;
struct PieceDefinition;

/// A creature with a line of news, which rises over the run for a moment and then fades.
class CreatureCard : public UiElement {
public:
    struct Style {
        std::string_view Name;
        Anchors Place;
        Pin Portrait;
        std::string_view TextName;
        /// What it says before it first shows.
        std::string_view Text;
        Anchors TextPlace;
        float TextSize;
        float EntranceDistance;
        float EntranceSeconds;
        float HoldSeconds;
    };

    /// It starts hidden.
    static CreatureCard& Build(RectTransform& overlayRoot, const Style& style);

    CreatureCard(const Style& cardStyle, CreaturePortrait& portrait, UiText& label)
        : style(cardStyle), creature(portrait), text(label)
    {}

    /// Replaces what it is showing. It is gone after `longestSeconds` of real time, however few frames that were.
    void Show(const PieceDefinition& definition, std::string_view news, float longestSeconds);
    void HideImmediate() { Object().SetActive(false); }

private:
    void Update() override;
    Routine Reveal();

    Style style;
    CreaturePortrait& creature;
    UiText& text;
    double hideDeadline = 0;
};

} // namespace Vesperloom
