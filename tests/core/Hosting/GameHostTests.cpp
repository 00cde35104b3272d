#include "core/Hosting/GameHost.h"
#include "engine/Async/CompletionSource.h"
#include "tests/support/Base/Raises.h"

namespace Ondrel::Core {
namespace {

using GameHostExtensions::GetRequiredService;

struct IClock {
    virtual ~IClock() = default;
};

template <char Letter>
struct SlowToStop : IClock, IHostedService {
    explicit SlowToStop(std::string& stops) : stops(stops) {}

    Task<> StartAsync(CancellationToken) override { return Task<>::Completed(); }

    Task<> StopAsync(CancellationToken) override {
        stops += Letter;
        return stopped.GetTask();
    }

    std::string& stops;
    CompletionSource<> stopped;
};

TEST(GameHost, AServiceIsFoundOnlyUnderTheTypeItWasFirstRegisteredAs) {
    std::string stops;
    const auto first = std::make_shared<SlowToStop<'a'>>(stops);
    GameHost host({}, {});
    host.RegisterService<IClock>(first).RegisterService<int>(nullptr);

    EXPECT_RAISES(host.RegisterService<IClock>(std::make_shared<IClock>()), InvalidOperationError,
                  "IClock' has been already registered.");
    EXPECT_EQ(&GetRequiredService<IClock>(host), first.get());
    EXPECT_EQ(host.GetService(typeid(SlowToStop<'a'>)), nullptr);
    EXPECT_RAISES(GetRequiredService<int>(host), InvalidOperationError, "No service registered for 'int' type");
    EXPECT_THROW(GameHost::Instance(), ArgumentNullError);
}

TEST(GameHost, HostedServicesStopTogetherInReverseOrder) {
    std::string stops;
    const auto first = std::make_shared<SlowToStop<'a'>>(stops);
    const auto last = std::make_shared<SlowToStop<'b'>>(stops);
    GameHost host({}, {});
    host.RegisterService<IClock>(first).RegisterService<int>(std::make_shared<int>());
    host.RegisterService<IHostedService>(last);

    const Task<> stop = host.StopAsync({});
    EXPECT_EQ(stops, "ba");
    last->stopped.TrySetResult();
    EXPECT_FALSE(stop.IsCompleted());
    first->stopped.TrySetResult();
    EXPECT_EQ(stop.Status(), TaskStatus::Succeeded);
}

} // namespace
} // namespace Ondrel::Core
