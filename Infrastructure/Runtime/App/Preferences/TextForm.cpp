/*
 * Converts values to the texts kept in the store and back. Date-times and time spans are parsed
 * with a `TimeReader`, which consumes its text from the left, so the calls must follow the order
 * of the pieces. `ExpectEnd` comes last and refuses anything left over. Local times are turned
 * into universal time on reading and back into local time on writing.
 */
#include "Infrastructure/Runtime/App/Preferences/TextForm.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::Player::TextForm {
namespace {

namespace chrono = std::chrono;

// One tick is a ten-millionth of a second, so a fraction of seven digits is a count of ticks.
constexpr std::size_t FractionDigits = 7;
constexpr std::string_view Digits = "0123456789";

[[noreturn]] void Reject(std::string_view text, std::string_view kind) {
    throw Engine::FormatError(fmt::format("'{}' is not a valid {}.", text, kind));
}

bool IsWord(std::string_view text, std::string_view word) {
    return Engine::Strings::EqualsIgnoringCase(Trimmed(text), word);
}

template <class T>
T ParseNumber(std::string_view text) {
    std::string_view number = Trimmed(text);
    // The plus in "+-5" is kept, because dropping it would leave "-5", a valid number.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);
    if (const auto value = Engine::Strings::ToNumber<T>(number))
        return *value;
    Reject(text, "number");
}

/// Reads the pieces of a date-time or a time span from left to right.
class TimeReader {
public:
    TimeReader(std::string_view text, std::string_view kind) : text(text), kind(kind), rest(Trimmed(text)) {}

    // A missing mark consumes nothing and is no error here; where the mark is required, the caller
    // checks the result.
    bool Skip(char mark) {
        const bool isThere = rest.starts_with(mark);
        rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    /// Whether the number ahead is followed by the mark.
    bool NumberEndsWith(char mark) const { return rest.substr(DigitCount()).starts_with(mark); }

    // `TakeDigits` never yields a sign, so only the upper bound needs a check.
    int Number(int max) {
        const int value = ParseNumber<int>(TakeDigits());
        Expect(value <= max);
        return value;
    }

    int NumberAfter(char mark, int max) {
        Expect(Skip(mark));
        return Number(max);
    }

    chrono::sys_days Date() {
        // The braces matter: they guarantee evaluation from left to right, so year, month and day
        // are read in the order of the text.
        const chrono::year_month_day date{chrono::year(Number(9999)), chrono::month(NumberAfter('-', 12)),
                                          chrono::day(NumberAfter('-', 31))};
        // `ok()` refuses days that the month lacks, such as 2023-02-29. Year 0 passes it and needs
        // its own test.
        Expect(date.ok() && date.year() >= chrono::year(1));
        return date;
    }

    /// Hours and minutes, with or without seconds and their fraction.
    TimeSpan TimeOfDay() {
        TimeSpan time = chrono::hours(Number(23));
        time += chrono::minutes(NumberAfter(':', 59));
        if (!Skip(':'))
            return time;
        time += chrono::seconds(Number(59));
        return Skip('.') ? time + Fraction() : time;
    }

    void ExpectEnd() const { Expect(rest.empty()); }

private:
    // Pads or cuts to seven digits, so ".5" becomes 5000000 ticks, half a second. Digits after the
    // seventh are dropped without rounding.
    TimeSpan Fraction() {
        std::string digits(TakeDigits());
        digits.resize(FractionDigits, '0');
        return TimeSpan(ParseNumber<int>(digits));
    }

    std::string_view TakeDigits() {
        const std::string_view digits = rest.substr(0, DigitCount());
        Expect(!digits.empty());
        rest.remove_prefix(digits.size());
        return digits;
    }

    // When only digits are left the search finds nothing and returns the largest possible value,
    // which the minimum turns into the remaining length.
    std::size_t DigitCount() const { return std::min(rest.find_first_not_of(Digits), rest.size()); }

    void Expect(bool isMet) const {
        if (!isMet)
            Reject(text, kind);
    }

    // All three are views, so the caller's text must outlive the reader. This one stays whole for
    // the error message, while `rest` shrinks.
    std::string_view text;
    std::string_view kind;
    std::string_view rest;
};

// An offset tells how far the written time is ahead of universal time, so a plus is subtracted:
// 09:00+02:00 is 07:00. Without a mark the value is taken as written.
KindedDateTime ReadKind(TimeReader& reader, Engine::DateTime written) {
    if (reader.Skip('Z'))
        return {written, DateTimeKind::Utc};
    if (reader.Skip('+'))
        return {written - reader.TimeOfDay(), DateTimeKind::Local};
    if (reader.Skip('-'))
        return {written + reader.TimeOfDay(), DateTimeKind::Local};
    return {written, DateTimeKind::Unspecified};
}

std::string TimeOfDayText(TimeSpan sinceMidnight, bool hasFraction) {
    const chrono::hh_mm_ss time(sinceMidnight);
    // The fraction is padded on the left: 120000 ticks are written as ".0120000".
    return fmt::format("{:02}:{:02}:{:02}{}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       hasFraction ? fmt::format(".{:07}", time.subseconds().count()) : "");
}

std::string DateTimeText(Engine::DateTime dateTime) {
    // Rounding down, not toward zero, keeps the time of day from being negative for moments before
    // 1970.
    const auto midnight = chrono::floor<chrono::days>(dateTime);
    const chrono::year_month_day date(midnight);
    return fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), TimeOfDayText(dateTime - midnight, true));
}

std::string LocalDateTimeText(Engine::DateTime utc) {
    // The text has room for whole minutes only. The rounded offset is both added and written, so
    // reading subtracts the same amount and returns the exact moment.
    const auto offset = chrono::round<chrono::minutes>(Engine::Clock::ZoneOffset(utc));
    const chrono::hh_mm_ss parts(offset);
    return fmt::format("{}{}{:02}:{:02}", DateTimeText(utc + offset), parts.is_negative() ? '-' : '+',
                       parts.hours().count(), parts.minutes().count());
}

} // namespace

std::string Of(std::string_view text) {
    return std::string(text);
}

std::string Of(KindedDateTime dateTime) {
    if (dateTime.kind == DateTimeKind::Local)
        return LocalDateTimeText(dateTime.value);
    return DateTimeText(dateTime.value) + (dateTime.kind == DateTimeKind::Utc ? "Z" : "");
}

std::string Of(Engine::DateTime utc) {
    return Of(KindedDateTime{utc, DateTimeKind::Utc});
}

std::string Of(TimeSpan span) {
    // The cast cuts toward zero, so days and remainder share a sign: -26 hours split into -1 day
    // and -2 hours, written "-1.02:00:00". The sign is printed once, in front.
    const auto days = chrono::duration_cast<chrono::days>(span);
    // Only the remainder is made positive, as the smallest span has no positive counterpart.
    const TimeSpan time = chrono::abs(span - days);
    return fmt::format("{}{}{}", span.count() < 0 ? "-" : "",
                       days.count() != 0 ? fmt::format("{}.", std::abs(days.count())) : "",
                       TimeOfDayText(time, time % chrono::seconds(1) != TimeSpan::zero()));
}

template <>
bool Parse(std::string_view text) {
    // Case and surrounding space do not matter, but "1" and "0" are refused.
    if (!IsWord(text, "true") && !IsWord(text, "false"))
        Reject(text, "Boolean");
    return IsWord(text, "true");
}

template <>
int Parse(std::string_view text) {
    return ParseNumber<int>(text);
}

template <>
std::int64_t Parse(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

template <>
float Parse(std::string_view text) {
    return ParseNumber<float>(text);
}

template <>
double Parse(std::string_view text) {
    return ParseNumber<double>(text);
}

template <>
std::string Parse(std::string_view text) {
    // Nothing is trimmed, so a stored text keeps its surrounding spaces.
    return std::string(text);
}

template <>
KindedDateTime Parse(std::string_view text) {
    TimeReader reader(text, "date-time");
    Engine::DateTime written = reader.Date();
    // The time of day may be missing, which means midnight.
    if (reader.Skip('T') || reader.Skip(' '))
        written += reader.TimeOfDay();
    const KindedDateTime dateTime = ReadKind(reader, written);
    reader.ExpectEnd();
    return dateTime;
}

template <>
Engine::DateTime Parse(std::string_view text) {
    return Parse<KindedDateTime>(text).value;
}

template <>
TimeSpan Parse(std::string_view text) {
    // The limit keeps the day count, of either sign, from overflowing when it is turned into
    // ticks.
    constexpr int MaxDays = chrono::floor<chrono::days>(TimeSpan::max()).count();
    TimeReader reader(text, "time span");
    const int sign = reader.Skip('-') ? -1 : 1;
    // A first number followed by a colon is hours, otherwise days: "5:00" is five hours, "5" is
    // five days.
    const bool hasDays = !reader.NumberEndsWith(':');
    const TimeSpan days = sign * chrono::days(hasDays ? reader.Number(MaxDays) : 0);
    const TimeSpan time = sign * (!hasDays || reader.Skip('.') ? reader.TimeOfDay() : TimeSpan::zero());
    reader.ExpectEnd();
    // The room left is compared before adding, since the sum itself could overflow. Both parts
    // share a sign, so one bound is enough in each case.
    if (sign > 0 ? time > TimeSpan::max() - days : time < TimeSpan::min() - days)
        Reject(text, "time span");
    return days + time;
}

} // namespace Ondrel::Player::TextForm
