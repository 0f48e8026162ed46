#pragma once

#include "Engine/Text/TextFormat.h"
#include "Engine/Ui/Graphic.h"

namespace Vesperloom {

class Font;
class TextLayout;

/// A plain text in a rectangle, in the colour of its Tint. It is laid out again only when the text, the format or the
/// rectangle has changed.
class UiText : public Graphic {
public:
    TextFormat Format;
    TextOutline Outline;
    Color Shadow = Transparent;

    /// The font must outlive the text.
    explicit UiText(Font& textFont);
    ~UiText() override;

    const std::string& Text() const { return text; }
    /// Bytes that are not UTF-8 show as replacement marks.
    void SetText(std::string_view value);

    /// In the rectangle's local space.
    const TextLayout& Layout() { return LayoutIn(Rect().LocalBox()); }

private:
    void Draw(Renderer& renderer, const Affine& toScreen, Box box, Color color) override;
    const TextLayout& LayoutIn(Box box);

    Font& font;
    std::string text;
    std::unique_ptr<TextLayout> layout;
    std::optional<TextFormat> arrangedFormat;
    Box arrangedBox;
};

} // namespace Vesperloom
