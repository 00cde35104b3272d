#include "engine/Async/Combinators.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tasks = Testing::SceneTest;

Task<int> Doubled(Task<int> number) {
    co_return 2 * co_await number;
}

Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw Error("Boom");
}

/// Holds on to `witness` until the routine's frame is gone.
Task<> Holding([[maybe_unused]] std::shared_ptr<int> witness, Task<> wait) {
    co_await wait;
}

TEST_F(Tasks, AwaitersResumeAtOnceAndOnlyTheFirstOutcomeCounts) {
    const CompletionSource<int> source;
    const Task<int> doubled = Doubled(source.GetTask());
    const Task<int> first = Doubled(doubled);
    const Task<int> second = Doubled(doubled);

    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetCancelled());

    EXPECT_EQ(first.Result(), 12);
    EXPECT_EQ(second.Result(), 12);
    EXPECT_EQ(Doubled(doubled).Result(), 12);
}

TEST_F(Tasks, OnlyAFailureThatNobodyAwaitsIsLogged) {
    CancellationSource cancellation;
    FailAfter(NextFrame()).Forget();
    FailAfter(NextFrame(cancellation.Token())).Forget();
    cancellation.Cancel();

    EXPECT_RAISES(Await(FailAfter(NextFrame())), Error, "Boom");

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Boom")));
}

TEST_F(Tasks, RoutinesWhoseSourceIsGoneAreDestroyed) {
    const auto witness = std::make_shared<int>();
    auto source = std::make_optional<CompletionSource<>>();
    auto cancellation = std::make_optional<CancellationSource>();
    const Task<> inner = Holding(witness, WithCancellation(source->GetTask(), cancellation->Token()));
    const Task<> outer = Holding(witness, WhenAny({inner, Task<>::Never()}));

    source.reset();
    EXPECT_EQ(witness.use_count(), 3) << "the token could still end the wait";
    cancellation.reset();

    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_EQ(outer.Status(), TaskStatus::Abandoned);
    EXPECT_EQ(Holding(witness, outer).Status(), TaskStatus::Abandoned);
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Tasks, ALongRunOfFinishedTasksDoesNotGrowTheStack) {
    const auto sum = []() -> Task<int> {
        int total = 0;
        for (int count = 0; count < 200'000; ++count)
            total += co_await Task<int>::FromResult(1);
        co_return total;
    };
    EXPECT_EQ(sum().Result(), 200'000);
}

TEST_F(Tasks, ARaceGoesToTheFirstNamedOfTheFinishedAndEndsAsItsWinnerDoes) {
    const CompletionSource<> slow, quick, cancelled;
    const auto race = WhenAny({slow.GetTask(), quick.GetTask()});
    const auto doomed = WhenAny({slow.GetTask(), cancelled.GetTask()});
    quick.TrySetResult();
    cancelled.TrySetCancelled();
    slow.TrySetResult();

    EXPECT_EQ(race.Result(), 1u);
    EXPECT_EQ(doomed.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(WhenAny({slow.GetTask(), quick.GetTask()}).Result(), 0u);
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskBeforeItFails) {
    const Task<> all = WhenAll({FailAfter(NextFrame()), Delay(1s)});
    Run(0.9s);
    EXPECT_FALSE(all.IsCompleted());
    EXPECT_RAISES(Await(all), Error, "Boom");
}

TEST_F(Tasks, ALinkedTokenFollowsItsParentsEvenWithoutItsSource) {
    CancellationSource parent, other;
    const CancellationToken linked = CancellationSource::LinkedTo({other.Token(), parent.Token()}).Token();
    const Task<bool> wasCancelled = SuppressCancellation(Delay(1s, linked));

    parent.Cancel();

    EXPECT_TRUE(wasCancelled.Result());
    EXPECT_FALSE(other.IsCancelled());
    EXPECT_TRUE(CancellationSource::LinkedTo({parent.Token()}).IsCancelled());
}

TEST_F(Tasks, OnlyGameTimeStandsStillInAPause) {
    int fixedSteps = 0;
    const auto counting = FrameLoop::On(Phase::FixedUpdate, [&] { ++fixedSteps; });
    const Task<> scaled = Delay(0.5s);
    const Task<> unscaled = Delay(0.5s, {}, TimeMode::Unscaled);

    Time::SetScale(0);
    Await(NextFrame());
    Run(1s);
    EXPECT_TRUE(unscaled.IsCompleted());

    Time::SetScale(1);
    Step(29);
    EXPECT_FALSE(scaled.IsCompleted());
    Step();
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_EQ(fixedSteps, 25);
}

} // namespace
} // namespace Engine
