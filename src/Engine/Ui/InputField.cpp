/*
 * Edits a text in its own array of characters and shows it through a view, a placeholder and a
 * cursor image. The selection is what lies between the caret and the anchor, and is empty when
 * they are equal. Key strokes and the pointer change these through MoveCaret and ReplaceSelection.
 * Only ReplaceSelection raises Changed, so SetText gives no such notice.
 */
#include "Engine/Ui/InputField.h"

#include "Base/Strings.h"
#include "Engine/Engine.h"
#include "Engine/Input/InputState.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/UiImage.h"
#include "Engine/Ui/UiText.h"

namespace Vesperloom {

namespace {

constexpr double BlinkSeconds = 1.1;
constexpr float CursorHeightInEms = 1.15f;

// Covers U+0000 to U+001F and U+007F to U+009F, so tabs and line breaks are dropped from pasted
// text.
bool IsControl(char32_t character)
{
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

const std::string& InputField::Text() const
{
    return view.Text();
}

void InputField::SetText(std::string_view value)
{
    // The limit counts decoded characters and not UTF-8 bytes.
    characters = DecodeUtf8(value).substr(0, CharacterLimit);
    MoveCaret(characters.size(), false);
    ShowText();
}

void InputField::Awake()
{
    // As a child of the view, the cursor moves with the text it marks.
    cursor = &view.Rect().CreateChild("Caret", Stretch).Object().AddComponent<UiImage>();
    cursor->SetEnabled(false);
    ShowText();
}

void InputField::Update()
{
    for (const KeyStroke& stroke : Engine::Input().KeyStrokes()) {
        // Asked anew for each stroke, because Enter gives up the focus and the strokes after it
        // must not be applied.
        if (focused)
            Apply(stroke);
    }
    if (focused)
        ShowCursor();
}

void InputField::OnPointerDown(Vec2 position)
{
    // Holds the focus from before this press. The press that gives the focus selects everything,
    // and holding the pointer must not undo that.
    selectingByDrag = focused;
    if (focused) {
        MoveCaret(CaretUnder(position), false);
    } else {
        SetFocused(true);
        Apply({KeyStroke::Kind::SelectAll});
    }
}

void InputField::OnPointerHeld(Vec2 position)
{
    if (selectingByDrag)
        MoveCaret(CaretUnder(position), true);
}

void InputField::SetFocused(bool value)
{
    // `focused` takes its new value here but is compared by its old one, so a repeated call does
    // nothing.
    if (value == std::exchange(focused, value))
        return;
    cursor->SetEnabled(focused);
    Engine::Device().SetTextInputActive(focused);
}

void InputField::Apply(const KeyStroke& stroke)
{
    using enum KeyStroke::Kind;
    const std::size_t before = caret > 0 ? caret - 1 : 0;
    const std::size_t after = std::min(caret + 1, characters.size());
    // Without Shift, an arrow key goes to the selection's end on its side: with 2 to 5 selected,
    // Left leads to 2 and Right to 5.
    const bool collapses = caret != anchor && !stroke.Shift;

    switch (stroke.Key) {
    case Text:
        return ReplaceSelection(stroke.Text);
    case Paste:
        return ReplaceSelection(Engine::Device().ClipboardText());
    case Backspace:
    case Delete:
        // With nothing selected, the anchor steps over one neighbour, which ReplaceSelection then
        // removes. At the text's start or end it stays put, and nothing is removed.
        if (caret == anchor)
            anchor = stroke.Key == Backspace ? before : after;
        return ReplaceSelection("");
    case Left:
        return MoveCaret(collapses ? std::min(caret, anchor) : before, stroke.Shift);
    case Right:
        return MoveCaret(collapses ? std::max(caret, anchor) : after, stroke.Shift);
    case Home:
        return MoveCaret(0, stroke.Shift);
    case End:
        return MoveCaret(characters.size(), stroke.Shift);
    case SelectAll:
        anchor = 0;
        return MoveCaret(characters.size(), true);
    case Enter:
        return SetFocused(false);
    }
}

void InputField::MoveCaret(std::size_t position, bool keepAnchor)
{
    caret = position;
    if (!keepAnchor)
        anchor = position;
    // Restarts the blinking, so that the caret is lit right after a move.
    caretMovedAt = Engine::Time().UnscaledNow();
}

void InputField::ReplaceSelection(std::string_view typed)
{
    const std::size_t first = std::min(caret, anchor);
    const std::size_t selected = std::max(caret, anchor) - first;
    // Selected characters count as gone already. With a limit of 10 and 3 of 9 characters
    // selected, there is room for 10 - 6 = 4. The inner minimum keeps the unsigned subtraction
    // from wrapping round.
    const std::size_t room = CharacterLimit - std::min(characters.size() - selected, CharacterLimit);

    std::u32string added = DecodeUtf8(typed);
    std::erase_if(added, IsControl);
    added.resize(std::min(added.size(), room));
    if (added.empty() && selected == 0)
        return;

    characters.replace(first, selected, added);
    MoveCaret(first + added.size(), false);
    ShowText();
    // Raised last, so that listeners find the text and the caret up to date.
    Changed.Raise(Text());
}

std::size_t InputField::CaretUnder(Vec2 position) const
{
    return view.Layout().CaretNear(view.Rect().ScreenToLocal(position).X);
}

void InputField::ShowText()
{
    view.SetText(EncodeUtf8(characters));
    placeholder.Object().SetActive(characters.empty());
}

void InputField::ShowCursor()
{
    const TextLayout& layout = view.Layout();
    const float left = layout.CaretX(std::min(caret, anchor));
    const float right = layout.CaretX(std::max(caret, anchor));
    // One image serves as both caret and selection: with nothing selected, the two ends coincide
    // and CaretWidth gives it its width.
    const Vec2 size{std::max(right - left, CaretWidth), layout.Size() * CursorHeightInEms};
    cursor->Rect().Place(Pin{view.Rect().Pivot, size, {(left + right) / 2, layout.Bounds().Centre().Y}});

    // Lit for the first 0.55 seconds of every 1.1 since the last move.
    const bool lit = std::fmod(Engine::Time().UnscaledNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    cursor->Tint = caret != anchor ? SelectionColor : lit ? CaretColor : Transparent;
}

} // namespace Vesperloom
