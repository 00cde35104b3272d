/*
 * Keeps log entries in a ring of slots whose texts share one circular byte buffer. `Add` cuts the
 * texts, drops the oldest slot if all are taken, has `MakeRoom` free an unbroken stretch, and only
 * then writes at `end`. Readers reach the texts through the slots, counted from the oldest.
 */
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

std::string Headline(LogType type, std::string_view message) {
    return fmt::format("[{0}] {1}", EnumName(type), message);
}

std::string Abridge(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return std::string(text);
    return fmt::format("{}…", text.substr(0, Unicode::StepBack(text, bytes, 0)));
}

LogBook::LogBook() = default;

KeptLogEntry LogBook::Add(const LogEntry& entry) {
    const std::string message = Abridge(entry.message, LongestText);
    const std::string stackTrace = Abridge(entry.stackTrace, LongestText);
    if (count == Capacity)
        DropOldest();
    // With the offset still 0, `End` gives the bytes needed: texts of 5 and 10 bytes need 16.
    Slot slot{entry.type, 0, message.size(), stackTrace.size()};
    MakeRoom(slot.End());
    // Read only after `MakeRoom`, which may have moved `end` to 0.
    slot.offset = end;
    std::ranges::copy(message, &text[slot.offset]);
    std::ranges::copy(stackTrace, &text[slot.offset + slot.messageSize]);
    slots[(first + count) % Capacity] = slot;
    ++count;
    end = slot.End();
    ++version;
    return (*this)[count - 1];
}

void LogBook::MakeRoom(std::size_t size) {
    while (count > 0) {
        const std::size_t start = Oldest().offset;
        // Equal positions mean a full room, not an empty one, since an entry takes at least one
        // byte.
        const bool passesTheEnd = end <= start;
        if (passesTheEnd ? start - end >= size : Room - end >= size)
            return;
        // One entry's texts are never split, so a tail that is too short stays unused: with 100
        // bytes left at the end and 150 needed, the entry goes to the start if the oldest begins
        // at 150 or later.
        if (!passesTheEnd && start >= size) {
            end = 0;
            return;
        }
        DropOldest();
    }
    end = 0;
}

void LogBook::DropOldest() {
    first = (first + 1) % Capacity;
    --count;
}

KeptLogEntry LogBook::operator[](std::size_t index) const {
    const Slot& slot = slots[(first + index) % Capacity];
    const std::string_view texts(&text[slot.offset], slot.messageSize + slot.stackTraceSize);
    return {slot.type, texts.substr(0, slot.messageSize), texts.substr(slot.messageSize)};
}

std::size_t LogBook::Count(LogSeverity severity) const {
    std::size_t found = 0;
    for (std::size_t index = 0; index < count; ++index)
        found += SeverityOf(slots[(first + index) % Capacity].type) == severity ? 1 : 0;
    return found;
}
