#pragma once

#include "engine/Base/Geometry.h"

#include <string>
#include <variant>

namespace Engine {

/// The pointer id of the mouse with its main button. A finger has any other id for as long as it touches the screen.
constexpr int MousePointerId = -1;

/// `Cancel` means that the pointer is gone without a release, as when the mouse leaves the window or focus is lost.
enum class PointerAction { Move, Down, Up, Cancel };

/// Positions are in screen pixels from the bottom left.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    Vector2 position{0};
    int pointerId = MousePointerId;
};

/// A turn of the wheel, in notches: y is positive away from the user, x towards the right.
struct WheelInput {
    Vector2 notches{0};
    Vector2 position{0};
};

/// `Escape` is also a phone's back key.
enum class Key { Escape, Return, Backspace, Delete, Left, Right, Home, End, Q };

/// A key went down, or repeats because it is held.
struct KeyInput {
    Key key;
    bool isRepeat = false;
};

/// UTF-8 text that was typed or pasted.
struct TextInput {
    std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

} // namespace Engine
