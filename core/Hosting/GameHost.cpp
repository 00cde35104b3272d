/*
 * Keeps services in a list in order of registration and finds them by a linear search on their
 * type. The current host sits in one process-wide slot, which tests as null until a host is
 * assigned.
 */
#include "core/Hosting/GameHost.h"

#include "engine/Async/Combinators.h"
#include "engine/Base/Names.h"
#include "engine/Base/ProcessWide.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::Core {

GameHost::GameHost(BuildInfo buildInfo, ApplicationInfo appInfo)
    : buildInfo(std::move(buildInfo)), applicationInfo(appInfo) {}

IGameHost& GameHost::Instance() {
    return HasInstance() ? *InstanceSlot() : throw ArgumentNullError("gameHost");
}

bool GameHost::HasInstance() {
    return InstanceSlot() != nullptr;
}

void* GameHost::GetService(const std::type_info& serviceType) const {
    const Registration* registration = Find(serviceType);
    // The pointer was stored from a `TService` pointer, so it may be cast back to that same type
    // only, not to a base or derived class.
    return registration ? registration->service.get() : nullptr;
}

Task<> GameHost::StopAsync(CancellationToken cancellationToken) {
    std::vector<Task<>> stops;
    // Each stop is called without waiting for the one before. With A, B and C registered in that
    // order, the calls go C, B, A, and the returned task covers all three.
    std::for_each(services.rbegin(), services.rend(), [&](const Registration& registration) {
        if (registration.hosted)
            stops.push_back(registration.hosted->StopAsync(cancellationToken));
    });
    return WhenAll(std::move(stops));
}

std::shared_ptr<IGameHost>& GameHost::InstanceSlot() {
    return ProcessWide<std::shared_ptr<IGameHost>>();
}

void GameHost::Register(Registration registration) {
    // Checked before the list is touched, so a rejected duplicate leaves the first registration in
    // force.
    if (Find(*registration.type))
        throw InvalidOperationError(
            fmt::format("Service with '{0}' has been already registered.", TypeName(*registration.type)));
    services.push_back(std::move(registration));
}

const GameHost::Registration* GameHost::Find(const std::type_info& serviceType) const {
    const auto found = std::ranges::find_if(services, [&](const auto& entry) { return *entry.type == serviceType; });
    // Points into the vector, so a later registration can invalidate it.
    return found == services.end() ? nullptr : &*found;
}

void* GameHostExtensions::GetRequiredService(const IGameHost& gameHost, const std::type_info& serviceType) {
    if (void* service = gameHost.GetService(serviceType))
        return service;
    throw InvalidOperationError(fmt::format("No service registered for '{0}' type", TypeName(serviceType)));
}

} // namespace Ondrel::Core
