/*
 * Writes errors and events to journals through `DataFiles`, and keeps an id for the installation.
 * Errors take two paths into `Report`: `TrackError` calls it directly for handled ones, and a
 * subscriber to the log calls it for the others. An exception that ends the process is logged
 * first and so takes the second path.
 */
#include "engine/Hosted/CrashReporting.h"

#include "engine/Base/Log.h"
#include "engine/Hosted/DataFiles.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Engine::CrashReporting {
namespace {

constexpr std::string_view InstallIdFile = "install-id";

std::optional<Guid> ReadInstallId() {
    return Guid::Parse(DataFiles::Read(InstallIdFile).value_or(""));
}

void Report(const LogEntry& error, bool wasHandled, const TextMap& properties, const Attachments& attachments) {
    auto attached = nlohmann::ordered_json::array();
    for (const Attachment& attachment : attachments)
        attached.push_back({{"fileName", attachment.fileName}, {"text", attachment.text}});
    DataFiles::Append("errors.jsonl", {{"error", error.message},
                                       {"origin", error.stackTrace},
                                       {"handled", wasHandled},
                                       {"properties", DataFiles::ToJson(properties)},
                                       {"attachments", attached}});
}

// A terminate handler must not return. It may also run with no exception in flight, and then there
// is nothing to log.
[[noreturn]] void LogAndAbort() {
    if (const auto error = std::current_exception())
        Log::Guarded([&] { std::rethrow_exception(error); });
    std::abort();
}

} // namespace

Task<std::optional<Guid>> GetInstallId() {
    if (!ReadInstallId())
        DataFiles::Replace(InstallIdFile, Guid::New().ToString());
    // `Replace` does not tell of a failure, so the id is read back from the file. One that was not
    // kept is thus never given out, as it would differ at the next call.
    co_return ReadInstallId();
}

void TrackEvent(const std::string& name, const TextMap& properties) {
    DataFiles::Append("events.jsonl", {{"name", name}, {"properties", DataFiles::ToJson(properties)}});
}

void TrackError(const std::exception& error, const TextMap& properties, const Attachments& attachments) {
    Report({LogType::Exception, Summarize(error), DescribeOrigin(error)}, true, properties, attachments);
}

Subscription ReportUnhandledExceptions(std::function<Attachments()> getAttachments) {
    CompositeDisposable both;
    both.Add(Log::Written().Subscribe([getAttachments = std::move(getAttachments)](const LogEntry& entry) {
        // `DataFiles` logs its own failures as warnings, which this passes over, so a failed write
        // does not set off another report.
        if (entry.type == LogType::Exception)
            Report(entry, false, {}, getAttachments());
    }));
    // The handler is installed here, as the capture is evaluated, and the earlier one returns when
    // the subscription ends. Overlapping subscriptions must therefore end in reverse order.
    both.Add(Subscription([previous = std::set_terminate(LogAndAbort)] { std::set_terminate(previous); }));
    return std::move(both).AsOne();
}

} // namespace Engine::CrashReporting
