#pragma once

#include "engine/Base/Clock.h"
#include "engine/Base/Errors.h"
#include "engine/Base/InvariantText.h"
#include "engine/Base/Strings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ondrel::Player {

using TimeSpan = Engine::Ticks;

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment with the way in which it is written down. A bare `Engine::DateTime` is stored as universal time.
struct KindedDateTime {
    /// In universal time, also when it is written as local time.
    Engine::DateTime value = Engine::MinDateTime;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const KindedDateTime&) const = default;
};

/// The texts that stand for values in the store.
namespace TextForm {

template <class T>
    requires std::is_arithmetic_v<T> || Engine::ScopedEnum<T>
std::string Of(T value) {
    return Engine::InvariantText(value);
}

std::string Of(std::string_view text);

/// Such as "2024-03-05T07:08:09.0120000", followed by "Z", an offset or nothing, as the kind has it.
std::string Of(KindedDateTime dateTime);
std::string Of(Engine::DateTime utc);

/// Such as "-1.02:03:04.5000000"; the days and the fraction are left out when they are zero.
std::string Of(TimeSpan span);

/// Reads a value back, or raises a `FormatError`.
template <class T>
T Parse(std::string_view text);

template <>
bool Parse(std::string_view text);
template <>
int Parse(std::string_view text);
template <>
std::int64_t Parse(std::string_view text);
template <>
float Parse(std::string_view text);
template <>
double Parse(std::string_view text);
template <>
std::string Parse(std::string_view text);
template <>
KindedDateTime Parse(std::string_view text);
template <>
Engine::DateTime Parse(std::string_view text);
template <>
TimeSpan Parse(std::string_view text);

using Engine::Strings::Trimmed;

/// Reads a member's name or a number. Any other text raises an `ArgumentError`.
template <Engine::ScopedEnum E>
E Parse(std::string_view text) {
    if (const auto member = Engine::ParseEnum<E>(Trimmed(text)))
        return *member;
    try {
        return static_cast<E>(Parse<int>(text));
    } catch (const Engine::FormatError&) {
        throw Engine::ArgumentError("Requested value '" + std::string(text) + "' was not found.");
    }
}

} // namespace TextForm
} // namespace Ondrel::Player
