#pragma once

#include "engine/Base/Log.h"

#include <string>
#include <vector>

namespace Testing {

/// Records the log while it lives. An error that the test has not taken by then fails the test.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// The messages of all entries so far, of every type.
    const std::vector<std::string>& Messages() const { return messages; }

    /// The errors and exceptions since the last call, which thereby count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    Engine::Subscription listening;
};

} // namespace Testing
