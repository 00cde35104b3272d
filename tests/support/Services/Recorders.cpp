/*
 * Turns analytics events into single strings and diagnostics reports into entries, kept in the
 * order they arrive, so that a test can compare them.
 */
#include "tests/support/Services/Recorders.h"

#include <fmt/format.h>

namespace Testing {

void AnalyticsRecorder::TrackEvent(const std::string& eventName,
                                   const Ondrel::Core::Analytics::AnalyticsEventProperties& properties) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : properties.ToDictionary())
        if (name != "CustomEventId")
            pairs.push_back(fmt::format("{}={}", name, value));
    // An event with no other property is kept as its bare name, without a colon.
    events.push_back(pairs.empty() ? eventName : fmt::format("{}: {}", eventName, fmt::join(pairs, ", ")));
}

void DiagnosticsRecorder::Report(const std::exception& exception, const Engine::TextMap& properties) {
    reports.push_back({exception.what(), properties});
}

} // namespace Testing
