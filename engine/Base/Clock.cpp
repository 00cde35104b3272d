/*
 * Tells the time from the system clock, or from a replacement function shared by the whole process
 * while one is set.
 */
#include "engine/Base/Clock.h"

#include "engine/Base/ProcessWide.h"

#include <ctime>

namespace Engine::Clock {
namespace {

struct Replacement {
    std::function<DateTime()> utcNow;
};

} // namespace

DateTime UtcNow() {
    const auto& replaced = ProcessWide<Replacement>().utcNow;
    return replaced ? replaced() : std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

DateTime LocalNow() {
    // The time is read once, so that the offset belongs to the very moment it is added to.
    const DateTime now = UtcNow();
    return now + ZoneOffset(now);
}

std::chrono::seconds ZoneOffset(DateTime utc) {
    // A replaced clock ignores the device's zone, so local time equals universal time.
    if (ProcessWide<Replacement>().utcNow)
        return 0s;
    const std::time_t moment = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&moment, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

Subscription Replace(std::function<DateTime()> utcNow) {
    auto& current = ProcessWide<Replacement>().utcNow;
    // Ending the subscription puts back the function it displaced, so nested replacements must end
    // in reverse order.
    return Subscription([&current, previous = std::exchange(current, std::move(utcNow))] { current = previous; });
}

} // namespace Engine::Clock
