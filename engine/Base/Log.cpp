#include "engine/Base/Log.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Names.h"
#include "engine/Base/ProcessWide.h"

#include <cstdio>

namespace Engine::Log {
namespace {

struct LogState {
    Signal<LogEntry> written;
    bool isPrinting = true;
    bool isNotifying = false;
};

void Print(const LogEntry& entry) {
    const std::string tag = entry.type == LogType::Log ? "" : fmt::format("[{}] ", EnumName(entry.type));
    const std::string trace = entry.stackTrace.empty() ? "" : "\n  " + entry.stackTrace;
    std::fprintf(stderr, "%s%s%s\n", tag.c_str(), entry.message.c_str(), trace.c_str());
}

} // namespace

void Write(const LogEntry& entry) {
    auto& log = ProcessWide<LogState>();
    if (log.isPrinting)
        Print(entry);
    if (std::exchange(log.isNotifying, true))
        return;
    Guarded([&] { log.written.Emit(entry); });
    log.isNotifying = false;
}

void Exception(const std::exception& error) {
    Write({LogType::Exception, Summarize(error), DescribeOrigin(error)});
}

const Signal<LogEntry>& Written() {
    return ProcessWide<LogState>().written;
}

void SetPrinting(bool isOn) {
    ProcessWide<LogState>().isPrinting = isOn;
}

} // namespace Engine::Log
