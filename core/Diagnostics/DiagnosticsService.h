#pragma once

#include "core/Diagnostics/IDiagnosticsService.h"
#include "core/Diagnostics/LatestDebugLogMessagesService.h"

#include <memory>
#include <vector>

namespace Ondrel::Core::Diagnostics {

/// Hands every report to each backend in turn. A backend that fails stops the walk, and the caller gets its error.
class DiagnosticsService final : public IDiagnosticsService {
public:
    explicit DiagnosticsService(std::vector<std::shared_ptr<IDiagnosticsService>> services)
        : services(std::move(services)) {}

    void Report(const std::exception& exception, const TextMap& properties) override;
    void Report(const std::exception& exception) override;

private:
    std::vector<std::shared_ptr<IDiagnosticsService>> services;
};

class DebugLogDiagnisticService final : public IDiagnosticsService {
public:
    void Report(const std::exception& exception, const TextMap& properties) override;
    void Report(const std::exception& exception) override;
};

/// Attaches the latest lines of the log to every report. While it lives, unhandled exceptions are reported as well.
class CrashReportingDiagnosticsService final : public IDiagnosticsService {
public:
    explicit CrashReportingDiagnosticsService(std::shared_ptr<LatestDebugLogMessagesService> debugLogMessagesService);

    void Report(const std::exception& exception, const TextMap& properties) override;
    void Report(const std::exception& exception) override { Report(exception, {}); }

private:
    std::shared_ptr<LatestDebugLogMessagesService> debugLogMessagesService;
    Subscription reportingUnhandled;
};

} // namespace Ondrel::Core::Diagnostics
