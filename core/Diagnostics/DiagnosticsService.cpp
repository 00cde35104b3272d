/*
 * Passes reported exceptions to a list of backends, of which one writes to the log and one sends
 * to crash reporting with recent log lines attached. The overload without properties is forwarded
 * as such, so each backend settles what that means.
 */
#include "core/Diagnostics/DiagnosticsService.h"

#include "core/System/Extensions/DictionaryExtensions.h"
#include "engine/Base/Log.h"
#include "engine/Hosted/CrashReporting.h"

#include <fmt/format.h>

namespace Ondrel::Core::Diagnostics {
namespace {

// Joins the kept lines into one text at the moment of the call. An empty queue gives an attachment
// with empty text.
CrashReporting::Attachments LogAttachment(const LatestDebugLogMessagesService& messages) {
    return {{.text = fmt::to_string(fmt::join(messages.LatestLogMessages(), "\n"))}};
}

} // namespace

void DiagnosticsService::Report(const std::exception& exception, const TextMap& properties) {
    for (const auto& service : services)
        service->Report(exception, properties);
}

void DiagnosticsService::Report(const std::exception& exception) {
    for (const auto& service : services)
        service->Report(exception);
}

void DebugLogDiagnisticService::Report(const std::exception& exception, const TextMap& properties) {
    Log::Info("Report exception. Properties: {0}, Exception: {1}", DictionaryExtensions::DumpToString(properties),
              Describe(exception));
}

void DebugLogDiagnisticService::Report(const std::exception& exception) {
    Log::Info("Report exception. Exception: {0}", Describe(exception));
}

CrashReportingDiagnosticsService::CrashReportingDiagnosticsService(
    std::shared_ptr<LatestDebugLogMessagesService> debugLogMessagesService)
    : debugLogMessagesService(debugLogMessagesService) {
    // In this body the name means the parameter, not the member. The member already has its own
    // copy of the pointer, so moving the parameter below leaves `Report` with a valid one.
    if (!debugLogMessagesService)
        throw ArgumentNullError("debugLogMessagesService");
    // The callback shares ownership of the messages instead of holding `this`, and reads them when
    // it is called, not now.
    reportingUnhandled = CrashReporting::ReportUnhandledExceptions(
        [messages = std::move(debugLogMessagesService)] { return LogAttachment(*messages); });
}

void CrashReportingDiagnosticsService::Report(const std::exception& exception, const TextMap& properties) {
    CrashReporting::TrackError(exception, properties, LogAttachment(*debugLogMessagesService));
}

} // namespace Ondrel::Core::Diagnostics
