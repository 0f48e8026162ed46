/*
 * Reads a layout template from JSON and lays it over UI that code has built. Fields fills the
 * members, and what the file leaves out stays empty. ApplyTo then walks the template and the built
 * objects together: it corrects the rectangle, image and text that it finds on an object, looks up
 * the object for each child and goes on from there. Empty members are passed over, so the code's
 * own values stay in force. A list of the wrong length or an unknown enumeration name throws while
 * the file is read, before that element can be applied.
 */
#include "Presentation/Toolkit/ManualUiHandle.h"

#include "Base/Json.h"
#include "Presentation/Toolkit/PremiumButtonFeedback.h"
#include "Presentation/Toolkit/PremiumUiMotion.h"
#include "Presentation/Toolkit/RuntimeDrivenRectTransform.h"

#include <fmt/core.h>

#include <span>

namespace Vesperloom {

namespace {

// Each in the order of its enumeration.
constexpr std::string_view ImageTypeNames[] = {"Simple", "Sliced", "Filled", "Thin"};
constexpr std::string_view AlignmentNames[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                               "Right",   "BottomLeft", "Bottom",   "BottomRight"};
constexpr std::string_view TextStyleNames[] = {
    "Body", "Caption", "DisplayBrownOutline", "ButtonBrownOutline", "ButtonNavyOutline", "NumberOutline"};

std::optional<std::vector<float>> ReadNumbers(JsonArchive& field, std::string_view key, std::size_t count)
{
    std::optional<std::vector<float>> numbers;
    field(key, numbers);
    // A missing key is fine and gives nothing. A list that is there must have the exact length,
    // because ReadPair and ReadEdges index into it without a check of their own.
    if (numbers && numbers->size() != count)
        throw JsonError(fmt::format("expected {} numbers at {}", count, key));
    return numbers;
}

std::optional<Vec2> ReadPair(JsonArchive& field, std::string_view key)
{
    const auto numbers = ReadNumbers(field, key, 2);
    return numbers ? std::optional(Vec2{(*numbers)[0], (*numbers)[1]}) : std::nullopt;
}

std::optional<Box> ReadEdges(JsonArchive& field, std::string_view key)
{
    const auto numbers = ReadNumbers(field, key, 4);
    return numbers ? std::optional(Box{{(*numbers)[0], (*numbers)[1]}, {(*numbers)[2], (*numbers)[3]}}) : std::nullopt;
}

template <class Enum>
std::optional<Enum> ReadNamed(JsonArchive& field, std::string_view key, std::span<const std::string_view> names)
{
    std::optional<std::string> name;
    field(key, name);
    if (!name)
        return std::nullopt;
    const auto found = std::ranges::find(names, *name);
    if (found == names.end())
        throw JsonError(fmt::format("there is no {} named {}", key, *name));
    // The index becomes the value, so "Sliced" at index 1 gives the enumerator with value 1. A
    // name added to an enumeration has to go to the same position in its table.
    return static_cast<Enum>(found - names.begin());
}

template <class T>
void Take(T& target, const std::optional<T>& stated)
{
    // With nothing stated, the target is assigned its own value and so stays as it was.
    target = stated.value_or(target);
}

GameObject* FindOccurrence(const GameObject& root, std::string_view path, std::ptrdiff_t occurrence)
{
    // For "ScorePillLayoutSlot/ScorePill/Score", the parent is looked up at
    // "ScorePillLayoutSlot/ScorePill" and its direct children are compared with "Score".
    const auto slash = path.rfind('/');
    const GameObject* parent = slash == path.npos ? &root : root.Find(path.substr(0, slash));
    if (!parent)
        return nullptr;
    for (const auto& child : parent->Children()) {
        // Without a slash, npos + 1 wraps round to 0 and the whole path is the name. The count
        // drops just for a live child of that name, as the tests before it fail for the others:
        // from 1, the first match brings it to 0 and the second is returned.
        if (!child->IsBeingDestroyed() && child->Name() == path.substr(slash + 1) && occurrence-- == 0)
            return child.get();
    }
    return nullptr;
}

} // namespace

void ManualUiHandle::ApplyTo(GameObject& built) const
{
    // A rectangle that is driven at run time is left alone, but the object's image, text and
    // children are still corrected.
    if (auto* rect = built.GetComponent<RectTransform>(); rect && !built.GetComponent<RuntimeDrivenRectTransform>()) {
        // Otherwise the next entrance would put the element back where the code had it.
        if (auto* motion = built.GetComponent<PremiumUiMotion>())
            motion->ChangeBasePose([&] { ApplyRect(*rect); });
        else
            ApplyRect(*rect);
    }
    if (auto* image = built.GetComponent<UiImage>())
        ApplyImage(*image);
    if (auto* text = built.GetComponent<UiText>())
        ApplyText(*text);

    for (auto child = children.begin(); child != children.end(); ++child) {
        // Counts the earlier entries with the same text, so a second "Card" gets 1 and meets the
        // second built "Card". Paths are compared whole: "Row/Card" does not count towards "Card".
        const auto occurrence = std::ranges::count(children.begin(), child, child->name, &ManualUiHandle::name);
        if (GameObject* match = FindOccurrence(built, child->name, occurrence))
            child->ApplyTo(*match);
    }
}

void ManualUiHandle::Fields(JsonArchive& field)
{
    field("Name", name);
    field("Children", children);

    anchors = ReadEdges(field, "Anchors");
    offsets = ReadEdges(field, "Offsets");
    pivot = ReadPair(field, "Pivot");
    position = ReadPair(field, "Position");
    size = ReadPair(field, "Size");
    field("Scale", scale);
    field("Rotation", rotation);

    field("Sprite", sprite);
    imageType = ReadNamed<ImageType>(field, "ImageType", ImageTypeNames);
    field("PreserveAspect", preserveAspect);
    field("PixelsPerUnitMultiplier", pixelsPerUnitMultiplier);

    field("FontSize", fontSize);
    field("MinFontSize", minFontSize);
    field("Bold", bold);
    field("Underline", underline);
    field("Wrap", wrap);
    alignment = ReadNamed<TextAlignment>(field, "Alignment", AlignmentNames);
    textStyle = ReadNamed<UiTextStyle>(field, "TextStyle", TextStyleNames);
    margins = ReadEdges(field, "Margins");
    field("CharacterSpacing", characterSpacing);
    field("WordSpacing", wordSpacing);
    field("LineSpacing", lineSpacing);
}

void ManualUiHandle::ApplyRect(RectTransform& rect) const
{
    Take(rect.Pivot, pivot);
    // The anchors go before the offsets, since Place is given the anchors that the rectangle has
    // by then, be they stated or the code's own.
    if (anchors) {
        rect.AnchorMin = anchors->Min;
        rect.AnchorMax = anchors->Max;
    }
    if (offsets)
        rect.Place({rect.AnchorMin, rect.AnchorMax, offsets->Min, offsets->Max});
    // Written after the offsets, so a template that states both gets this position and size.
    Take(rect.AnchoredPosition, position);
    Take(rect.SizeDelta, size);

    GameObject& object = rect.Object();
    if (rotation)
        object.SetLocalRotation(*rotation);
    if (scale) {
        object.SetLocalScale(Square(*scale));
        // The feedback eases the button towards its BaseScale in each update, so without this the
        // new scale would fade back to the old one.
        if (auto* feedback = object.GetComponent<PremiumButtonFeedback>())
            feedback->BaseScale = Square(*scale);
    }
}

void ManualUiHandle::ApplyImage(UiImage& image) const
{
    // The sprite is a plain reference, not an optional, so an empty one stands for no change.
    if (sprite)
        image.Picture = sprite;
    Take(image.Type, imageType);
    Take(image.PreserveAspect, preserveAspect);
    Take(image.PixelsPerUnitMultiplier, pixelsPerUnitMultiplier);
}

void ManualUiHandle::ApplyText(UiText& text) const
{
    // The style goes first, so that a value stated beside it, such as a size, is applied on top of
    // the style.
    if (textStyle)
        UiFactory::ApplyTextStyle(text, *textStyle);

    TextFormat& format = text.Format;
    Take(format.Size, fontSize);
    // Not stated keeps the code's minimum, 0 or less clears it, and a positive number replaces it.
    if (minFontSize)
        format.MinSize = *minFontSize > 0 ? minFontSize : std::nullopt;
    Take(format.Bold, bold);
    Take(format.Underline, underline);
    Take(format.Wrap, wrap);
    Take(format.Alignment, alignment);
    Take(format.CharacterSpacing, characterSpacing);
    Take(format.WordSpacing, wordSpacing);
    Take(format.LineSpacing, lineSpacing);
    // Min holds left and bottom, Max right and top: [4, 6, 8, 10] gives Left 4, Bottom 6, Right 8
    // and Top 10.
    if (margins)
        format.Margins = {
            .Left = margins->Min.X, .Top = margins->Max.Y, .Right = margins->Max.X, .Bottom = margins->Min.Y};
}

} // namespace Vesperloom
