#pragma once

#include "engine/Base/Log.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// The three kinds into which the viewer sorts the log's types.
enum class LogSeverity { Info, Warning, Error };

LogSeverity SeverityOf(Engine::LogType type);

/// The type in brackets, then the message.
std::string Headline(Engine::LogType type, std::string_view message);

/// An entry as a `LogBook` keeps it. Its texts are the book's, and last until the next `Add`.
struct KeptLogEntry {
    Engine::LogType type;
    std::string_view message;
    std::string_view stackTrace;

    Engine::LogEntry Copy() const { return {type, std::string(message), std::string(stackTrace)}; }
};

/// The latest entries of the log, in memory that it takes once: at most `Capacity` of them, their texts in at most
/// `Room` bytes. A new entry pushes out the oldest until it fits, so a long session costs no more than a short one.
class LogBook {
public:
    static constexpr std::size_t Capacity = 2000;
    static constexpr std::size_t Room = std::size_t{1024} * 1024;

    /// Either text of an entry is cut to this many bytes, so that an entry takes at most a thirtieth of the room.
    static constexpr std::size_t LongestText = 16'000;

    LogBook();

    /// Gives the entry as it was kept.
    KeptLogEntry Add(const Engine::LogEntry& entry);

    std::size_t Size() const { return count; }

    /// Oldest first.
    KeptLogEntry operator[](std::size_t index) const;

    std::size_t Count(LogSeverity severity) const;

    /// Changes whenever the entries do.
    std::uint64_t Version() const { return version; }

private:
    struct Slot {
        Engine::LogType type;
        std::size_t offset;
        std::size_t messageSize;
        std::size_t stackTraceSize;

        /// One byte past the texts, so that no entry is empty, and `end` meets the oldest's offset only when the texts
        /// pass the end of the room.
        std::size_t End() const { return offset + messageSize + stackTraceSize + 1; }
    };

    const Slot& Oldest() const { return slots[first]; }
    void DropOldest();

    /// Drops the oldest entries until an entry that ends this many bytes on fits at `end`, which it may move to the
    /// start of the room.
    void MakeRoom(std::size_t size);

    /// Left unwritten, so that the system gives the book its pages only as entries fill them.
    std::unique_ptr<char[]> text = std::make_unique_for_overwrite<char[]>(Room);
    std::vector<Slot> slots = std::vector<Slot>(Capacity);
    std::size_t first = 0;
    std::size_t count = 0;

    /// Where the next entry's texts go. The texts of the entries run from the oldest's up to here, passing the end of
    /// the room once at most.
    std::size_t end = 0;

    std::uint64_t version = 0;
};

/// The text or, if it has more bytes than this, its beginning and an ellipsis.
std::string Abridge(std::string_view text, std::size_t bytes);
