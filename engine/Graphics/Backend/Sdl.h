#pragma once

#include "engine/Base/Errors.h"

#include <SDL.h>

namespace Engine {

/// The display or its driver cannot do what the game needs.
class DisplayError : public Error {
public:
    using Error::Error;
};

/// Passes on what SDL made. If it made nothing, raises a `DisplayError` that says what could not be done and why.
template <class T>
T* Made(T* object, std::string_view purpose) {
    if (!object)
        throw DisplayError("cannot " + std::string(purpose) + ": " + SDL_GetError());
    return object;
}

} // namespace Engine
