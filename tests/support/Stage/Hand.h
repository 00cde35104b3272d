#pragma once

#include "engine/Input/InputEvent.h"
#include "engine/UI/Controls/Dropdown.h"
#include "tests/support/Stage/Sight.h"

namespace Testing {

/// Plays through the engine's own input queue, letting frames pass as it does.
///
/// Whatever takes a target raises an error, which says why, if a player could not do the same.
class Hand {
public:
    explicit Hand(std::function<void()> stepFrame) : stepFrame(std::move(stepFrame)) {}

    /// A finger, unless it is set to `MousePointerId`.
    int pointerId = 0;

    /// Takes two frames: the click comes in the second.
    void Tap(Target target);

    /// Points are screen pixels from the bottom left.
    void TapAt(Engine::Vector2 point);

    /// Lets go in full motion, so that a list flies on.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);

    /// One stroke around the middle of the screen, anticlockwise unless `turns` is negative.
    void DrawCircles(float turns);

    /// The parts of a gesture, a frame each.
    void PressAt(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point);
    void Release();

    void TurnWheel(Engine::Vector2 point, Engine::Vector2 notches) const;

    /// Drags the scroll view above the target, if there is one, until the target's middle shows and all is still.
    void ScrollIntoView(Target target);

    /// Opens the dropdown, scrolls to the option with this text and taps it.
    void Choose(Engine::UI::Dropdown& dropdown, std::string_view option);

    /// Taps a text field, goes to the end of its text and types.
    void Type(Target field, std::string text);
    void PressKey(Engine::Key key) const;

    /// Any other input, and the frame that dispatches it.
    void Send(Engine::InputEvent event) const;

private:
    void SendPointer(Engine::PointerAction action, Engine::Vector2 point);
    void Pull(const Engine::Rect& area, Engine::Vector2 distance);

    std::function<void()> stepFrame;
    Engine::Vector2 position{0};
};

} // namespace Testing
