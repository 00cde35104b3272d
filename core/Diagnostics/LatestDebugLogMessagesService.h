#pragma once

#include "core/Hosting/IHostedService.h"

#include <deque>
#include <string>

namespace Ondrel::Core::Diagnostics {

/// Keeps the latest entries of the log, from its start until its stop, in one queue that all instances share.
class LatestDebugLogMessagesService final : public IHostedService {
public:
    static constexpr std::size_t StorageLimit = 20;

    /// Oldest first.
    const std::deque<std::string>& LatestLogMessages() const;

    Task<> StartAsync(CancellationToken) override;
    Task<> StopAsync(CancellationToken) override;

private:
    Subscription listening;
};

} // namespace Ondrel::Core::Diagnostics
