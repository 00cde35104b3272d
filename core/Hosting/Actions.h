#pragma once

#include "core/Prelude.h"
#include "engine/Async/Task.h"

/// Functions that do nothing, for where one is required.
namespace Ondrel::Core::Actions {

inline void EmptyAction() {}

inline Task<> EmptyAsyncAction() {
    return Task<>::Completed();
}

inline bool AlwaysTrue() {
    return true;
}

} // namespace Ondrel::Core::Actions
