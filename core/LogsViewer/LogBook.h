#pragma once

#include "engine/Base/Log.h"

#include <cstdint>
#include <deque>

/// The three kinds into which the viewer sorts the log's types.
enum class LogSeverity { Info, Warning, Error };

LogSeverity SeverityOf(Engine::LogType type);

/// The type in brackets, then the message.
std::string Headline(const Engine::LogEntry& entry);

/// The latest entries of the log. Both their number and their length are bounded.
class LogBook {
public:
    static constexpr std::size_t Capacity = 2000;
    static constexpr std::size_t LongestText = 16'000;

    /// Gives the entry as it was kept.
    const Engine::LogEntry& Add(const Engine::LogEntry& entry);

    /// Oldest first.
    const std::deque<Engine::LogEntry>& Entries() const { return entries; }
    std::size_t Count(LogSeverity severity) const;

    /// Changes whenever the entries do.
    std::uint64_t Version() const { return version; }

private:
    std::deque<Engine::LogEntry> entries;
    std::uint64_t version = 0;
};

/// The text or, if it has more bytes than this, its beginning and an ellipsis.
std::string Abridge(std::string_view text, std::size_t bytes);
