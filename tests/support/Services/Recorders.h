#pragma once

#include "core/Analytics/IAnalyticsService.h"
#include "core/Diagnostics/IDiagnosticsService.h"

#include <string>
#include <vector>

namespace Testing {

/// An analytics backend that keeps what it is sent.
class AnalyticsRecorder : public Ondrel::Core::Analytics::IAnalyticsService {
public:
    void TrackEvent(const std::string& eventName,
                    const Ondrel::Core::Analytics::AnalyticsEventProperties& properties) override;

    /// Each as "Name: first=1, second=2", without its random "CustomEventId".
    std::vector<std::string> events;
};

/// A diagnostics backend that keeps what it is sent.
class DiagnosticsRecorder : public Ondrel::Core::Diagnostics::IDiagnosticsService {
public:
    struct Entry {
        std::string message;
        Engine::TextMap properties;
    };

    void Report(const std::exception& exception, const Engine::TextMap& properties) override;
    void Report(const std::exception& exception) override { Report(exception, {}); }

    std::vector<Entry> reports;
};

} // namespace Testing
