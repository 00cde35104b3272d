#pragma once

#include "engine/Base/Signal.h"

#include <fmt/core.h>

#include <exception>
#include <string>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

/// The log of the process. It belongs to the main thread.
namespace Log {

void Write(const LogEntry& entry);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... values) {
    Write({LogType::Log, fmt::format(format, std::forward<Args>(values)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... values) {
    Write({LogType::Warning, fmt::format(format, std::forward<Args>(values)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... values) {
    Write({LogType::Error, fmt::format(format, std::forward<Args>(values)...)});
}

void Exception(const std::exception& error);

/// Runs the action, and logs the error that it raises instead of passing it on.
void Guarded(auto&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Exception(error);
    }
}

/// Every entry, as it is written. Entries that its listeners write themselves are only printed.
const Signal<LogEntry>& Written();

/// Whether entries are printed on the standard error stream, which they are at first.
void SetPrinting(bool isOn);

} // namespace Log
} // namespace Engine
