#pragma once

#include "engine/Base/Subscription.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<float>;

/// The step of a `DateTime`: 100 nanoseconds, which leaves room for every year from 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date and a time of day, without a zone.
using DateTime = std::chrono::sys_time<Ticks>;

inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The wall clock. Game time is kept apart from it, by the frame loop.
namespace Clock {

DateTime UtcNow();

/// The time that the device's own clock shows.
DateTime LocalNow();

/// How far the device's clock is ahead of universal time at that moment.
std::chrono::seconds ZoneOffset(DateTime utc);

/// Takes the time from `utcNow`, in a zone without offset, until the subscription ends.
Subscription Replace(std::function<DateTime()> utcNow);

} // namespace Clock
} // namespace Engine
