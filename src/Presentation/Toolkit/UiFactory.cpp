/*
 * Creates the basic UI elements: canvases, images, texts and scrolling lists. Elements other than
 * the canvas start as a named child made by Rect, to which the other builders add components and
 * settings. Texts share one font, which is opened from the game's own file or else from the
 * system's fonts. Text styles supply an outline and, for captions, the letter spacing, and are
 * applied after the plain format.
 */
#include "Presentation/Toolkit/UiFactory.h"

#include "Engine/Engine.h"
#include "Engine/Resources/ResourceStore.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/LayoutRules.h"
#include "Engine/Ui/ScrollView.h"
#include "Gameplay/RuntimeSpriteLibrary.h"
#include "Presentation/Toolkit/GameUiSkin.h"
#include "Presentation/Toolkit/RuntimeDrivenRectTransform.h"

namespace Vesperloom::UiFactory {

namespace {

constexpr const char* GameFontPath = "Vesperloom/Fonts/LilitaOne-Regular";
constexpr const char* SystemFamilies[] = {"Roboto", "Noto Sans", "Segoe UI", "Arial"};
constexpr float CaptionSpacing = 0.8f;

// Tries the game font, then the listed families in order, then any system font that has the letter
// A. Null means that none of them opened.
std::unique_ptr<Typeface> OpenFirstTypeface()
{
    // A missing file and one that fails to open both give null, so either way the search moves on.
    const auto open = [](const std::optional<std::filesystem::path>& file) {
        return file ? Typeface::Open(*file) : nullptr;
    };
    if (auto typeface = open(Engine::Resources().FindFile(GameFontPath, ".ttf")))
        return typeface;
    for (const char* family : SystemFamilies) {
        if (auto typeface = open(Typeface::FindSystemFamily(family)))
            return typeface;
    }
    return open(Typeface::FindSystemFontWith(U'A'));
}

// Body and Caption fall to the default, an outline with no settings of its own.
TextOutline OutlineOf(UiTextStyle style)
{
    switch (style) {
    case UiTextStyle::DisplayBrownOutline:
        return {GameUiSkin::WarmBrown, 0.30f};
    case UiTextStyle::ButtonBrownOutline:
        return {{0.34f, 0.16f, 0.07f}, 0.27f};
    case UiTextStyle::ButtonNavyOutline:
        return {{0.04f, 0.16f, 0.23f}, 0.27f};
    case UiTextStyle::NumberOutline:
        return {{0.34f, 0.16f, 0.04f, 0.98f}, 0.23f};
    default:
        return {};
    }
}

} // namespace

std::unique_ptr<Vesperloom::Font> LoadFont()
{
    auto typeface = OpenFirstTypeface();
    if (!typeface)
        throw std::runtime_error("Vesperloom could not create its runtime UI font.");
    auto font = std::make_unique<Vesperloom::Font>(std::move(typeface));
    // Only starts the work on hosts that ask for it; the font is returned either way.
    if (Engine::GetHost().DecodeArtAhead)
        font->WarmUp();
    return font;
}

Vesperloom::Font& Font()
{
    // Loaded once, even if several threads ask together. If LoadFont throws, nothing is stored and
    // the next call tries again.
    static const auto font = LoadFont();
    return *font;
}

Canvas& EnsureCanvas(GameObject& root, int sortingOrder)
{
    // A canvas that is already there is kept, but its order, resolution and match are overwritten.
    auto& canvas = root.GetOrAddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.ReferenceResolution = {1080, 1920};
    canvas.Match = 0.5f;
    return canvas;
}

RectTransform& Rect(std::string_view name, RectTransform& parent, const Anchors& place)
{
    return parent.CreateChild(name, place);
}

UiImage& Image(std::string_view name, RectTransform& parent, const Anchors& place, const ImageOptions& options)
{
    auto& image = Rect(name, parent, place).Object().AddComponent<UiImage>();
    image.Picture = options.Picture;
    image.Tint = options.Tint;
    image.Type = options.Type;
    image.PreserveAspect = options.PreserveAspect;
    image.RaycastTarget = options.RaycastTarget;
    return image;
}

UiImage& Picture(std::string_view name, RectTransform& parent, const Anchors& place, SpriteRef sprite, Color tint)
{
    return Image(name, parent, place,
                 {.Picture = std::move(sprite), .Tint = tint, .PreserveAspect = true, .RaycastTarget = false});
}

UiImage& CircleImage(std::string_view name, RectTransform& parent, const Anchors& place, Color tint)
{
    return Image(name, parent, place,
                 {.Picture = RuntimeSpriteLibrary::Circle(), .Tint = tint, .RaycastTarget = false});
}

UiText& Text(std::string_view name, RectTransform& parent, std::string_view value, const Anchors& place,
             const TextOptions& options)
{
    // The text is built on the shared font, so the first text made loads it if nothing has done so
    // before.
    auto& text = Rect(name, parent, place).Object().AddComponent<UiText>(Font());
    text.SetText(value);
    text.Tint = options.Tint;
    text.Shadow = options.Shadow;
    text.Format = {.Size = options.Size,
                   .MinSize = options.MinSize,
                   .Alignment = options.Alignment,
                   .Bold = options.Bold,
                   .Underline = options.Underline,
                   .Wrap = options.Wrap,
                   .Ellipsis = options.Ellipsis,
                   .CharacterSpacing = options.CharacterSpacing,
                   .LineSpacing = options.LineSpacing};
    // The order matters here. The style comes after the format because Caption replaces the
    // character spacing, and the caller's outline comes last because the style sets one too.
    ApplyTextStyle(text, options.Style.value_or(UiTextStyle::Body));
    text.Outline = options.Outline.value_or(text.Outline);
    return text;
}

void ApplyTextStyle(UiText& text, UiTextStyle style)
{
    // Captions replace whatever spacing the text had, even one given in its options. Other styles
    // leave the spacing alone, so a text moved on from Caption keeps 0.8.
    if (style == UiTextStyle::Caption)
        text.Format.CharacterSpacing = CaptionSpacing;
    text.Outline = OutlineOf(style);
}

RectTransform& VerticalScroll(std::string_view name, RectTransform& parent, const Anchors& place,
                              const ScrollOptions& options)
{
    // Unseen, but it catches the drags that begin between the rows.
    auto& area = Image(name, parent, place, {.Tint = Transparent});
    // Fills the area and clips the rows, so that those scrolled out of view are not drawn outside
    // the list.
    auto& viewport = Rect(std::string(name) + "Viewport", area);
    viewport.ClipsChildren = true;

    // Anchored to the viewport's top edge across its full width, with the pivot at the top as
    // well. The content therefore starts at the first row and grows downwards as rows are added.
    auto& content = Rect(std::string(name) + "Content", viewport, {{0, 1}, {1, 1}});
    content.Pivot = {0.5f, 1};
    auto& layout = content.Object().AddComponent<VerticalLayout>();
    layout.Padding = options.Padding;
    layout.Spacing = options.Spacing;
    // The height follows from the rows, so callers never set it, and the scroll range grows with
    // the list.
    layout.FitsHeight = true;

    // The scroll view sits on the outer area, which takes the pointer hits, and moves the content
    // inside the viewport.
    area.Object().AddComponent<ScrollView>(content).WheelStep = options.WheelStep;
    return content;
}

RectTransform& ListRow(std::string_view name, RectTransform& list, float height, float weight)
{
    auto& row = Rect(name, list);
    // With a weight of 0 the row keeps its fixed height. Two rows of weights 1 and 3 would split
    // the spare height 1 to 3.
    row.Object().AddComponent<LayoutElement>(height, weight);
    // The list's layout decides where the row goes, so the marker keeps layout templates from
    // moving it.
    row.Object().AddComponent<RuntimeDrivenRectTransform>();
    return row;
}

} // namespace Vesperloom::UiFactory
