/*
 * Formats each log entry into a process-wide queue for as long as the subscription lasts.
 */
#include "core/Diagnostics/LatestDebugLogMessagesService.h"

#include "engine/Base/Log.h"
#include "engine/Base/Names.h"
#include "engine/Base/ProcessWide.h"

namespace Ondrel::Core::Diagnostics {
namespace {

struct LatestLines {
    std::deque<std::string> logMessagesQueue;
};

void KeepLine(const LogEntry& entry) {
    auto& lines = ProcessWide<LatestLines>().logMessagesQueue;
    // Makes room before adding: with a limit of 20, an entry that finds 20 lines drops the oldest,
    // and the queue is back at 20.
    while (lines.size() >= LatestDebugLogMessagesService::StorageLimit)
        lines.pop_front();
    lines.push_back(fmt::format("[{0}]: {1} \n {2}", EnumName(entry.type), entry.message, entry.stackTrace));
}

} // namespace

// The reference is to the live queue, so later log entries change what the caller sees.
const std::deque<std::string>& LatestDebugLogMessagesService::LatestLogMessages() const {
    return ProcessWide<LatestLines>().logMessagesQueue;
}

Task<> LatestDebugLogMessagesService::StartAsync(CancellationToken) {
    listening = Log::Written().Subscribe(KeepLine);
    return Task<>::Completed();
}

Task<> LatestDebugLogMessagesService::StopAsync(CancellationToken) {
    // The lines gathered so far stay readable after this.
    listening.Dispose();
    return Task<>::Completed();
}

} // namespace Ondrel::Core::Diagnostics
