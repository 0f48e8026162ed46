#include "Engine/Ui/UiText.h"

#include "Base/Strings.h"
#include "Engine/Text/TextPainter.h"

namespace Vesperloom {

UiText::UiText(Font& textFont) : font(textFont), layout(std::make_unique<TextLayout>()) {}

UiText::~UiText() = default;

void UiText::SetText(std::string_view value)
{
    if (value == text)
        return;
    text = value;
    arrangedFormat.reset();
}

void UiText::Draw(Renderer& renderer, const Affine& toScreen, Box box, Color color)
{
    if (!text.empty())
        PaintText(renderer, toScreen, font, LayoutIn(box), Format, {color, Outline, Shadow});
}

const TextLayout& UiText::LayoutIn(Box box)
{
    // A row that is scrolling has a size that differs by rounding from one frame to the next.
    constexpr float negligible = 1e-4f;
    const float moved = (box.Min - arrangedBox.Min).LengthSquared() + (box.Max - arrangedBox.Max).LengthSquared();
    if (arrangedFormat != Format || moved > negligible) {
        layout->Arrange(font, DecodeUtf8(text), Format, box);
        arrangedFormat = Format;
        arrangedBox = box;
    }
    return *layout;
}

} // namespace Vesperloom
