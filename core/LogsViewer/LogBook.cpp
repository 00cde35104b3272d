#include "core/LogsViewer/LogBook.h"

#include "engine/Base/Names.h"
#include "engine/Unicode/Unicode.h"

#include <algorithm>

using namespace Engine;

LogSeverity SeverityOf(LogType type) {
    switch (type) {
    case LogType::Log: return LogSeverity::Info;
    case LogType::Warning: return LogSeverity::Warning;
    default: return LogSeverity::Error;
    }
}

std::string Headline(const LogEntry& entry) {
    return fmt::format("[{0}] {1}", EnumName(entry.type), entry.message);
}

std::string Abridge(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return std::string(text);
    return fmt::format("{}…", text.substr(0, Unicode::StepBack(text, bytes, 0)));
}

const LogEntry& LogBook::Add(const LogEntry& entry) {
    if (entries.size() == Capacity)
        entries.pop_front();
    ++version;
    return entries.emplace_back(entry.type, Abridge(entry.message, LongestText),
                                Abridge(entry.stackTrace, LongestText));
}

std::size_t LogBook::Count(LogSeverity severity) const {
    return std::ranges::count(entries, severity, [](const LogEntry& entry) { return SeverityOf(entry.type); });
}
