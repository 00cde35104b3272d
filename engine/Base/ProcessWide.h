#pragma once

namespace Engine {

/// The one `T` of the process, made on first use.
///
/// It is never destroyed, so that whatever outlives `main` can still reach it and no order of destruction matters.
template <class T>
T& ProcessWide() {
    static T& instance = *new T();
    return instance;
}

} // namespace Engine
