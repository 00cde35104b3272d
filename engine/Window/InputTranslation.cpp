/*
 * Turns an SDL event into at most one input event for the game. SDL gives positions from the top,
 * in points for the mouse and in fractions of the window for fingers; the game gets pixels counted
 * from the bottom, by the height of the current Screen. Keys come from a table, while typed text
 * arrives in events of its own.
 */
#include "engine/Window/InputTranslation.h"

#include "engine/Device/Screen.h"
#include "engine/Graphics/Owned.h"

#include <SDL.h>

#include <array>
#include <limits>

namespace Engine {
namespace {

// Two codes may share a key: Android's back button acts as Escape. The count has to match the
// rows, since a spare row would be filled with zeros and match SDLK_UNKNOWN.
constexpr std::array<std::pair<SDL_Keycode, Key>, 11> Keys{{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_q, Key::Q},
}};

/// The middle of the pixel under the mouse. The window counts from its top.
Vector2 MousePosition(int x, int y, float pixelsPerPoint) {
    // At 2 pixels to a point on a screen 1440 pixels high, a mouse at (10, 20) is at (20.5, 40.5)
    // from the top, which gives (20.5, 1399.5).
    const Vector2 fromTop = Vector2{x, y} * pixelsPerPoint + 0.5f;
    return {fromTop.x, Screen::Current().Size().y - fromTop.y};
}

PointerInput FingerInput(PointerAction action, const SDL_TouchFingerEvent& finger) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id is never negative.
    const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    // On a screen of 800 by 600, a finger at (0.25, 0.25) gives (200, 450).
    return {action, Vector2{finger.x, 1 - finger.y} * Screen::Current().Size(), id};
}

std::optional<InputEvent> ButtonInput(const SDL_MouseButtonEvent& button, float pixelsPerPoint) {
    if (button.button != SDL_BUTTON_LEFT)
        return std::nullopt;
    const PointerAction action = button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up;
    return PointerInput{action, MousePosition(button.x, button.y, pixelsPerPoint)};
}

TextInput Pasted() {
    const Owned<void> text(SDL_GetClipboardText(), SDL_free);
    return {text ? static_cast<const char*>(text.get()) : ""};
}

std::optional<InputEvent> KeyboardInput(const SDL_KeyboardEvent& keyboard) {
    // Ctrl+V becomes text as if it had been typed. Holding it down pastes again with each repeat.
    if (keyboard.keysym.sym == SDLK_v && (keyboard.keysym.mod & KMOD_CTRL))
        return Pasted();
    for (const auto& [code, key] : Keys)
        if (code == keyboard.keysym.sym)
            return KeyInput{key, keyboard.repeat != 0};
    return std::nullopt;
}

/// A drag goes on outside the window, but not once the window has lost the focus.
std::optional<InputEvent> PointerLoss(const SDL_WindowEvent& window) {
    // A window event does not carry the buttons, so their present state is asked for.
    const bool isHeld = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST || (window.event == SDL_WINDOWEVENT_LEAVE && !isHeld))
        return PointerInput{PointerAction::Cancel};
    return std::nullopt;
}

} // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return PointerInput{PointerAction::Move, MousePosition(event.motion.x, event.motion.y, pixelsPerPoint)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ButtonInput(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL:
        return WheelInput{{event.wheel.preciseX, event.wheel.preciseY},
                          MousePosition(event.wheel.mouseX, event.wheel.mouseY, pixelsPerPoint)};
    // Display.cpp turns off the mouse events that SDL would make from touches, so a finger is not
    // reported twice.
    case SDL_FINGERDOWN: return FingerInput(PointerAction::Down, event.tfinger);
    case SDL_FINGERMOTION: return FingerInput(PointerAction::Move, event.tfinger);
    case SDL_FINGERUP: return FingerInput(PointerAction::Up, event.tfinger);
    case SDL_KEYDOWN: return KeyboardInput(event.key);
    // SDL sends these only while text input is on, which Window::FollowRequests sees to.
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_WINDOWEVENT: return PointerLoss(event.window);
    default: return std::nullopt;
    }
}

} // namespace Engine
