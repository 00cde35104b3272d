#pragma once

#include "core/App/BuildInfo.h"
#include "core/Hosting/IHostedService.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Ondrel::Core {

/// The registry of long-lived services, and the identity of the build and of this installation.
class IGameHost {
public:
    virtual ~IGameHost() = default;

    virtual const BuildInfo& GetBuildInfo() const = 0;
    virtual const ApplicationInfo& GetApplicationInfo() const = 0;

    /// The service registered under exactly this type, or null.
    virtual void* GetService(const std::type_info& serviceType) const = 0;

    /// Registers the service under `TService`, whatever its own class is. A type can be registered only once.
    template <class TService>
    IGameHost& RegisterService(std::type_identity_t<std::shared_ptr<TService>> implementationInstance) {
        IHostedService* hosted = nullptr;
        if constexpr (std::is_polymorphic_v<TService>)
            hosted = dynamic_cast<IHostedService*>(implementationInstance.get());
        Register({&typeid(TService), std::move(implementationInstance), hosted});
        return *this;
    }

    /// Stops all hosted services together, beginning with the one registered last.
    virtual Task<> StopAsync(CancellationToken cancellationToken) = 0;

protected:
    struct Registration {
        const std::type_info* type;
        std::shared_ptr<void> service;
        IHostedService* hosted;
    };

    virtual void Register(Registration registration) = 0;
};

class GameHost final : public IGameHost {
public:
    GameHost(BuildInfo buildInfo, ApplicationInfo appInfo);

    /// The host of the process. Raises an `ArgumentNullError` until `CreateDefaultHost` has made it.
    static IGameHost& Instance();
    static bool HasInstance();

    /// Builds the host from the app's settings and the install identifier, and makes it the `Instance`.
    static Task<std::shared_ptr<IGameHost>> CreateDefaultHost(CancellationToken cancellationToken);

    const BuildInfo& GetBuildInfo() const override { return buildInfo; }
    const ApplicationInfo& GetApplicationInfo() const override { return applicationInfo; }
    void* GetService(const std::type_info& serviceType) const override;
    Task<> StopAsync(CancellationToken cancellationToken) override;

private:
    static std::shared_ptr<IGameHost>& InstanceSlot();

    void Register(Registration registration) override;
    const Registration* Find(const std::type_info& serviceType) const;

    std::vector<Registration> services;
    BuildInfo buildInfo;
    ApplicationInfo applicationInfo;
};

namespace GameHostExtensions {

/// Raises an `InvalidOperationError` where `GetService` gives null.
void* GetRequiredService(const IGameHost& gameHost, const std::type_info& serviceType);

template <class T>
T& GetRequiredService(const IGameHost& gameHost) {
    return *static_cast<T*>(GetRequiredService(gameHost, typeid(T)));
}

} // namespace GameHostExtensions
} // namespace Ondrel::Core
