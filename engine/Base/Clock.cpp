#include "engine/Base/Clock.h"

#include "engine/Base/ProcessWide.h"

#include <ctime>

namespace Engine::Clock {
namespace {

struct Replacement {
    std::function<DateTime()> utcNow;
};

std::chrono::seconds ZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace

DateTime UtcNow() {
    const auto& replaced = ProcessWide<Replacement>().utcNow;
    return replaced ? replaced() : std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

DateTime LocalNow() {
    return ProcessWide<Replacement>().utcNow ? UtcNow() : UtcNow() + ZoneOffset();
}

Subscription Replace(std::function<DateTime()> utcNow) {
    auto& current = ProcessWide<Replacement>().utcNow;
    return Subscription([&current, previous = std::exchange(current, std::move(utcNow))] { current = previous; });
}

} // namespace Engine::Clock
