#pragma once

#include "Base/Event.h"
#include "Engine/Ui/PointerHandler.h"

namespace Vesperloom {

class UiImage;
class UiText;
struct KeyStroke;

/// One line that the player edits. The first press on it selects everything and turns the system's text input on;
/// Enter, a press elsewhere or being switched off ends the editing.
class InputField : public PointerHandler {
public:
    /// After each change by the player.
    Event<std::string> Changed;

    /// In characters.
    std::size_t CharacterLimit = 256;
    Color CaretColor = Black;
    float CaretWidth = 4;
    Color SelectionColor{0.18f, 0.78f, 1, 0.34f};

    /// Both texts must be below this object. The placeholder shows while the field is empty.
    InputField(UiText& shownIn, UiText& placeholderText) : view(shownIn), placeholder(placeholderText) {}

    const std::string& Text() const;
    void SetText(std::string_view value);

private:
    void Awake() override;
    void OnDisable() override { SetFocused(false); }
    void Update() override;

    void OnPointerDown(Vec2 position) override;
    void OnPointerHeld(Vec2 position) override;
    void OnPointerUp() override { selectingByDrag = false; }
    void OnDeselect() override { SetFocused(false); }

    void SetFocused(bool value);
    void Apply(const KeyStroke& stroke);
    void MoveCaret(std::size_t position, bool keepAnchor);
    void ReplaceSelection(std::string_view typed);
    std::size_t CaretUnder(Vec2 position) const;
    void ShowText();
    void ShowCursor();

    UiText& view;
    UiText& placeholder;
    /// The caret, or the selection when there is one.
    UiImage* cursor = nullptr;

    std::u32string characters;
    std::size_t caret = 0;
    /// The other end of the selection.
    std::size_t anchor = 0;
    double caretMovedAt = 0;
    bool focused = false;
    bool selectingByDrag = false;
};

} // namespace Vesperloom
