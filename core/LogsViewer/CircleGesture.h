#pragma once

#include "engine/Input/InputEvent.h"

#include <optional>

/// Recognises two circles drawn in one stroke, either way round, with a finger or the mouse. Play never does that.
class CircleGesture {
public:
    /// Returns true for the input that completes the gesture.
    bool Follow(const Engine::PointerInput& input);

private:
    struct Stroke {
        int pointerId;
        Engine::Vector2 point;
        std::optional<Engine::Vector2> heading;

        /// In radians, anticlockwise.
        float turned = 0;
    };

    void Extend(Engine::Vector2 point);

    std::optional<Stroke> stroke;
};
