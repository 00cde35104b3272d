#pragma once

#include "core/Prelude.h"
#include "engine/Async/Task.h"

namespace Ondrel::Core {

/// A service with an explicit start and stop.
class IHostedService {
public:
    virtual ~IHostedService() = default;

    virtual Task<> StartAsync(CancellationToken cancellationToken) = 0;
    virtual Task<> StopAsync(CancellationToken cancellationToken) = 0;
};

} // namespace Ondrel::Core
