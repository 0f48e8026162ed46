#pragma once

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiImage.h"
#include "Engine/Ui/UiText.h"

namespace Vesperloom {

enum class UiTextStyle { Body, Caption, DisplayBrownOutline, ButtonBrownOutline, ButtonNavyOutline, NumberOutline };

struct ImageOptions {
    /// None is a plain block of the tint.
    SpriteRef Picture;
    Color Tint = White;
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;
    bool RaycastTarget = true;
};

/// Most of these are explained in TextFormat, through which they can be changed later.
struct TextOptions {
    float Size = 36;
    Color Tint = White;
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    std::optional<float> MinSize;
    bool Wrap = false;
    bool Ellipsis = false;
    bool Underline = false;
    float CharacterSpacing = 0;
    float LineSpacing = 0;
    std::optional<UiTextStyle> Style;
    /// Takes the place of the style's outline.
    std::optional<TextOutline> Outline;
    Color Shadow = Transparent;
};

struct ScrollOptions {
    float Spacing = 0;
    Insets Padding{.Left = 8, .Top = 10, .Right = 8, .Bottom = 22};
    float WheelStep = 54;
};

/// The plain builders that every screen is made from. Any UI element serves as a parent. An element's name is how
/// layout templates find it.
namespace UiFactory {

inline constexpr Color Ink{0.025f, 0.03f, 0.1f, 0.96f};
inline constexpr Color Panel{0.07f, 0.075f, 0.18f, 0.92f};
inline constexpr Color Purple{0.55f, 0.28f, 1};
inline constexpr Color Cyan{0.12f, 0.9f, 0.92f};
inline constexpr Color SoftWhite{0.94f, 0.95f, 1};

/// The game font, else one of the system's. Throws std::runtime_error when there is none at all.
std::unique_ptr<Vesperloom::Font> LoadFont();

/// The font of every text, loaded on first use and kept for the process. Where the host prepares art ahead, the first
/// call also starts to make the common glyphs on a worker thread, so it pays to make that call early.
Vesperloom::Font& Font();

/// Makes the object a 1080 x 1920 canvas, reusing one that is there.
Canvas& EnsureCanvas(GameObject& root, int sortingOrder = 100);

RectTransform& Rect(std::string_view name, RectTransform& parent, const Anchors& place = Stretch);

UiImage& Image(std::string_view name, RectTransform& parent, const Anchors& place, const ImageOptions& options = {});

/// A picture that keeps its shape and lets the pointer through.
UiImage& Picture(std::string_view name, RectTransform& parent, const Anchors& place, SpriteRef sprite,
                 Color tint = White);

/// A disc, or an ellipse, that lets the pointer through.
UiImage& CircleImage(std::string_view name, RectTransform& parent, const Anchors& place, Color tint = White);

UiText& Text(std::string_view name, RectTransform& parent, std::string_view value, const Anchors& place,
             const TextOptions& options);

void ApplyTextStyle(UiText& text, UiTextStyle style);

/// A scrolling list: `name`, holding `name`Viewport, holding `name`Content, which is returned. Fill it with ListRow.
RectTransform& VerticalScroll(std::string_view name, RectTransform& parent, const Anchors& place,
                              const ScrollOptions& options = {});

/// The next row of a VerticalLayout: a fixed height, plus a share by weight of what the rows leave over.
RectTransform& ListRow(std::string_view name, RectTransform& list, float height, float weight = 0);

} // namespace UiFactory

} // namespace Vesperloom
