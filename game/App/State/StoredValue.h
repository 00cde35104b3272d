#pragma once

#include "core/Prelude.h"

#include <concepts>
#include <exception>

namespace Ondrel {

/// Tells diagnostics, or the log while there are none yet, that a stored value could not be read.
void ReportUnreadableValue(const std::exception& error);

/// Gives what `read` reads from the store. If it raises an error, that is reported and the default stands in, since
/// one damaged value must never keep a child from playing. Nothing is written.
template <class T>
T ReadOrDefault(T defaultValue, std::invocable auto read) {
    try {
        return read();
    } catch (const std::exception& error) {
        ReportUnreadableValue(error);
        return defaultValue;
    }
}

} // namespace Ondrel
