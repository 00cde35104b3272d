#include "engine/Reactive/Operators.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "engine/Reactive/Subject.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Streams = Testing::SceneTest;

TEST_F(Streams, APropertyGivesItsValueAtOnceAndIgnoresAnEqualOne) {
    ReactiveProperty<int> property(1);
    std::vector<int> all, laterOnes;
    const auto first = property.Subscribe([&](int value) { all.push_back(value); });
    const auto tenfold = property.AsObservable().Skip(1).Select([](int value) { return value * 10; });
    auto second = tenfold.Subscribe([&](int value) { laterOnes.push_back(value); });

    property.SetValue(1);
    property.SetValue(2);
    second.Dispose();
    property.SetValue(3);

    EXPECT_THAT(all, ElementsAre(1, 2, 3));
    EXPECT_THAT(laterOnes, ElementsAre(20));
}

TEST_F(Streams, CombineLatestWaitsForEveryStreamAndCanBeForgotten) {
    ReactiveProperty<int> left(1);
    Subject<int> right;
    std::vector<std::vector<int>> seen;
    CombineLatest<int>({left.AsObservable(), right.AsObservable()})
        .Subscribe([&](const std::vector<int>& values) { seen.push_back(values); })
        .Forget();

    left.SetValue(2);
    right.OnNext(5);
    left.SetValue(3);

    EXPECT_THAT(seen, ElementsAre(ElementsAre(2, 5), ElementsAre(3, 5)));
}

TEST_F(Streams, FirstEndsWithAValueOrWithTheStream) {
    Subject<int> numbers;
    const Task<int> even = First(numbers.AsObservable().Where([](int number) { return number % 2 == 0; }));
    const Task<int> negative = First(numbers.AsObservable().Where([](int number) { return number < 0; }));
    for (const int number : {1, 4, 6})
        numbers.OnNext(number);
    numbers.OnCompleted();

    EXPECT_EQ(even.Result(), 4);
    EXPECT_EQ(negative.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(First(numbers.AsObservable()).Status(), TaskStatus::Cancelled);
}

TEST_F(Streams, AnIntervalDoesNotDriftWithTheFrameRate) {
    frameTime = 0.3s;
    int ticks = 0;
    const auto ticking = Interval(1s).Subscribe([&](Unit) { ++ticks; });
    Run(0.9s);
    EXPECT_EQ(ticks, 0);
    Run(29.1s);
    EXPECT_EQ(ticks, 30);
}

} // namespace
} // namespace Engine
