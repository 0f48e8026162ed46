#pragma once

#include "Base/Maths.h"

#include <string>
#include <vector>

namespace Vesperloom {

/// The mouse or the first finger, as it stands in this frame.
struct PointerState {
    /// In screen pixels.
    Vec2 Position;
    bool IsPressed = false;
    /// A mouse is over the screen, or a finger is on it.
    bool IsPresent = false;

    bool PressedThisFrame = false;
    bool ReleasedThisFrame = false;
    /// The press was taken away, by a loss of focus for one. It ends without a release, and must not act.
    bool CancelledThisFrame = false;

    /// Notches of the wheel in this frame; positive is away from the player.
    float Wheel = 0;
};

/// One stroke for a text field.
struct KeyStroke {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Enter, SelectAll, Paste };

    Kind Key = Kind::Text;
    bool Shift = false;
    std::string Text;
};

/// Collects what the host reports and hands it to the game frame by frame. A frame sees at most one press or release,
/// at the place where it happened, so a tap quicker than a frame is spread over two and is never lost.
class InputState {
public:
    const PointerState& Pointer() const { return pointer; }
    bool BackPressedThisFrame() const { return backPressed; }
    const std::vector<KeyStroke>& KeyStrokes() const { return strokes; }

    // For the host.
    void MovePointer(Vec2 position) { queued.push_back({Action::Move, position}); }
    void PressPointer(Vec2 position) { queued.push_back({Action::Press, position}); }
    void ReleasePointer(Vec2 position) { queued.push_back({Action::Release, position}); }
    void WithdrawPointer() { queued.push_back({Action::Withdraw}); }
    void CancelPress();
    void TurnWheel(float notches) { queuedWheel += notches; }
    void PressBack() { queuedBack = true; }
    void Type(KeyStroke stroke) { queuedStrokes.push_back(std::move(stroke)); }

    void BeginFrame();

private:
    enum class Action { Move, Press, Release, Withdraw, Cancel };

    struct PointerEvent {
        Action What;
        Vec2 Position;
    };

    void Apply(const PointerEvent& event);

    PointerState pointer;
    bool backPressed = false;
    std::vector<KeyStroke> strokes;

    std::vector<PointerEvent> queued;
    std::vector<KeyStroke> queuedStrokes;
    float queuedWheel = 0;
    bool queuedBack = false;
};

} // namespace Vesperloom
