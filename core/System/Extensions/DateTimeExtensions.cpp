/*
 * Converts between a date and time and fixed-width text. Reading cuts the fields out at their
 * positions in `Format`, adds them up without checking ranges, and accepts the sum only if writing
 * it gives the same text. The writer's layout and `Format` must therefore stay identical.
 */
#include "core/System/Extensions/DateTimeExtensions.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>

#include <charconv>

namespace Ondrel::Core::DateTimeExtensions {
namespace {

using namespace std::chrono;

constexpr std::string_view Format = "yyyy-MM-dd HH:mm:ss.fff";

/// The number that stands in the text where `field` stands in the format, or 0.
unsigned ReadField(std::string_view text, std::string_view field) {
    // The search is case-sensitive: "MM" finds the month at 5 and "mm" the minutes at 14. The text
    // must be as long as `Format`.
    const std::string_view digits = text.substr(Format.find(field), field.size());
    unsigned value = 0;
    std::from_chars(digits.begin(), digits.end(), value);
    return value;
}

Engine::DateTime ReadFields(std::string_view text) {
    const auto field = [text](std::string_view name) { return ReadField(text, name); };
    const sys_days firstDay = year(static_cast<int>(field("yyyy"))) / January / 1;
    // Months are added to a calendar date because on a time point they would count as an average
    // length. Excess days carry over: February 30 of 2023 becomes March 2, which then differs from
    // the text.
    const sys_days firstOfMonth = year_month_day(firstDay) + months(field("MM")) - months(1);
    return firstOfMonth + days(field("dd")) - days(1) + hours(field("HH")) + minutes(field("mm")) +
           seconds(field("ss")) + milliseconds(field("fff"));
}

} // namespace

std::string ToISOString(Engine::DateTime dateTime) {
    // Rounds down rather than towards zero, so times before 1970 also get the midnight that
    // precedes them.
    const sys_days midnight = floor<days>(dateTime);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<milliseconds>(dateTime - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

Engine::DateTime FromISOString(std::string_view dateTimeInISOFormat) {
    // A stray character, or a field beyond its range, does not survive being written back.
    if (dateTimeInISOFormat.size() == Format.size()) {
        const Engine::DateTime dateTime = ReadFields(dateTimeInISOFormat);
        // Writing back sets no lower limit, hence the separate comparison.
        if (dateTime >= Engine::MinDateTime && ToISOString(dateTime) == dateTimeInISOFormat)
            return dateTime;
    }
    throw Engine::FormatError(fmt::format("'{}' is not a date and time of the form {}.", dateTimeInISOFormat, Format));
}

} // namespace Ondrel::Core::DateTimeExtensions
