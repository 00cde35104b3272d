#include "core/LogsViewer/LogBook.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace {

using namespace Engine;

std::string Text(char letter, std::size_t length) {
    return std::string(length, letter);
}

/// Adds entries of random lengths, some empty and some longer than the book keeps, and checks after each one that the
/// book holds the newest of them, whole and in order, and no more than its room.
TEST(LogBook, KeepsTheNewestEntriesWholeWhateverTheirLengths) {
    std::mt19937 random(7);
    std::uniform_int_distribution length(0, static_cast<int>(LogBook::LongestText) + 100);
    std::uniform_int_distribution shortLength(0, 300);

    LogBook book;
    std::deque<LogEntry> added;
    for (int round = 0; round < 3000; ++round) {
        const bool isLong = round % 3 == 0;
        const auto size = [&] { return static_cast<std::size_t>(isLong ? length(random) : shortLength(random)); };
        const LogEntry entry{round % 2 == 0 ? LogType::Log : LogType::Error, Text('a' + round % 26, size()),
                             Text('A' + round % 26, size())};
        const KeptLogEntry kept = book.Add(entry);
        EXPECT_EQ(kept.message, Abridge(entry.message, LogBook::LongestText));
        added.push_back(kept.Copy());

        ASSERT_LE(book.Size(), LogBook::Capacity);
        ASSERT_GE(book.Size(), 1);
        std::size_t bytes = 0;
        for (std::size_t index = 0; index < book.Size(); ++index) {
            const LogEntry& expected = added[added.size() - book.Size() + index];
            const KeptLogEntry entryKept = book[index];
            ASSERT_EQ(entryKept.type, expected.type) << "round " << round << ", entry " << index;
            ASSERT_EQ(entryKept.message, expected.message) << "round " << round << ", entry " << index;
            ASSERT_EQ(entryKept.stackTrace, expected.stackTrace) << "round " << round << ", entry " << index;
            bytes += entryKept.message.size() + entryKept.stackTrace.size();
        }
        ASSERT_LE(bytes, LogBook::Room);
    }
}

/// What pushes an entry out is either the number of entries or the room for their texts, and nothing sooner.
TEST(LogBook, DropsOnlyWhatItMust) {
    for (const std::size_t length : {0, 200, 5000}) {
        // Where the texts pass the end of the room they may leave less than an entry unused, and the next entry needs
        // room of its own.
        const std::size_t kept = std::min(LogBook::Capacity, LogBook::Room / (2 * length + 1) - 2);
        LogBook book;
        for (int entry = 0; entry < 5000; ++entry)
            book.Add({LogType::Warning, Text('m', length), Text('s', length)});
        EXPECT_GE(book.Size(), kept) << "entries of " << length;
        EXPECT_EQ(book.Count(LogSeverity::Warning), book.Size());
        EXPECT_EQ(book.Count(LogSeverity::Error), 0);
    }
}

TEST(LogBook, CutsALongTextAtACharacter) {
    LogBook book;
    const std::string text = Text('x', LogBook::LongestText - 1) + "é" + Text('y', 10);
    const KeptLogEntry kept = book.Add({LogType::Error, text, {}});
    EXPECT_EQ(kept.message, Text('x', LogBook::LongestText - 1) + "…");
}

} // namespace
