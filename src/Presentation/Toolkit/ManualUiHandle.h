#pragma once

#include "Presentation/Toolkit/UiFactory.h"

namespace Vesperloom {

class JsonArchive;

/// One element of a layout template: a hand-made correction to an element that code has built. It states only what it
/// changes. A template file is such an element for the screen's root, and needs no name:
///
///     {"Children": [
///       {"Name": "AndroidSafeArea/TopHUD", "Offsets": [36, -240, -36, -28], "Children": [
///         {"Name": "ScorePillLayoutSlot", "Anchors": [0, 0.1, 0.32, 1]},
///         {"Name": "ScorePillLayoutSlot/ScorePill/Score", "FontSize": 52, "Note": "Seven digits must fit."}
///       ]}
///     ]}
///
/// - Name: the exact name of a child, or a path to one further down, with every level in it. A fitted widget lies in
///   its "...LayoutSlot", which is the one to move. The second entry of a name means the second sibling of that name,
///   and so on. An entry that matches nothing is skipped.
/// - The rectangle: Anchors and Offsets, each [left, bottom, right, top]; Pivot, Position and Size, each [x, y]; Scale;
///   Rotation, in degrees.
/// - An image: Sprite, a resource path; ImageType, by name; PreserveAspect; PixelsPerUnitMultiplier.
/// - A text: FontSize; MinFontSize, where 0 turns shrinking off; Bold; Underline; Wrap; Alignment and TextStyle, by
///   name; Margins, [left, bottom, right, top]; CharacterSpacing; WordSpacing; LineSpacing.
///
/// Other keys are ignored. Colours and the words of a text always stay the code's.
class ManualUiHandle {
public:
    /// Applies this element to `built`, and its children to theirs.
    void ApplyTo(GameObject& built) const;

    void Fields(JsonArchive& field);

private:
    void ApplyRect(RectTransform& rect) const;
    void ApplyImage(UiImage& image) const;
    void ApplyText(UiText& text) const;

    std::string name;
    std::vector<ManualUiHandle> children;

    std::optional<Box> anchors, offsets;
    std::optional<Vec2> pivot, position, size;
    std::optional<float> scale, rotation;

    SpriteRef sprite;
    std::optional<ImageType> imageType;
    std::optional<bool> preserveAspect;
    std::optional<float> pixelsPerUnitMultiplier;

    std::optional<float> fontSize, minFontSize, characterSpacing, wordSpacing, lineSpacing;
    std::optional<bool> bold, underline, wrap;
    std::optional<TextAlignment> alignment;
    std::optional<UiTextStyle> textStyle;
    std::optional<Box> margins;
};

} // namespace Vesperloom
