#pragma once

#include "Engine/Ui/UiImage.h"

namespace Vesperloom {

struct PieceDefinition;

struct PortraitOptions {
    /// The creature set to dress it from; none is the equipped one.
    std::optional<std::string_view> SetId;
    /// Takes the place of the body's own colour: gold, or a silhouette's dark.
    std::optional<Color> Tint;
    bool HasFace = true;
    std::string_view FaceName = "Face";
};

/// A creature's body with its face, wherever a screen shows one. It lets the pointer through.
class CreaturePortrait : public UiElement {
public:
    /// A plain disc until Show is called. The face is sized to the pin.
    static CreaturePortrait& Build(std::string_view name, RectTransform& parent, const Pin& place);

    /// Turns a pinned image, such as an icon button's icon, into a portrait of that size.
    static CreaturePortrait& Replace(UiImage& image, float size);

    explicit CreaturePortrait(UiImage& bodyImage) : body(bodyImage) {}

    /// Dresses it as that creature, in place of any it showed before. One without art is a disc in its own colour.
    CreaturePortrait& Show(const PieceDefinition& definition, const PortraitOptions& options = {});

    UiImage& Body() const { return body; }

private:
    UiImage& body;
    Handle<RectTransform> face;
};

} // namespace Vesperloom
