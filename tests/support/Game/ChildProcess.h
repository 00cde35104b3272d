#pragma once

#include <functional>

namespace Testing {

/// Runs the work in a copy of this process, in which the game can start anew, and tells whether it returned true. An
/// error that it raises is printed. Nothing may have been drawn in this process before.
bool RunInChildProcess(const std::function<bool()>& work);

} // namespace Testing
