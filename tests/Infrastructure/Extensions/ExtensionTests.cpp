/*
 * Exercises small helpers for collections, lazily filled fields, reactive streams, UI rectangles,
 * pointer input and transforms. Most tests call a helper directly and compare the result with a
 * value worked out by hand. The input test also depends on frames: a pushed press is counted after
 * a Step, and the destroyed object is examined after another one.
 */
#include "Infrastructure/Runtime/Extensions/CollectionExtensions.h"
#include "Infrastructure/Runtime/Extensions/ComponentExtensions.h"
#include "Infrastructure/Runtime/Extensions/ObjectExtensions.h"
#include "Infrastructure/Runtime/Extensions/ReactiveExtensions.h"
#include "engine/Input/Input.h"
#include "engine/Reactive/Subject.h"
#include "engine/UI/Canvas.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Scene/SceneTest.h"

#include <set>

namespace Vastrum::Infrastructure::Extensions {
namespace {

using ExtensionTest = Testing::SceneTest;
using testing::ElementsAre;

TEST_F(ExtensionTest, FindsTheFirstNodeAndKnowsItsNeighbours) {
    using namespace LinkedListNodeExtensions;
    const std::list list{4, 4, 5};
    // The list holds 4 twice, and only the first of them has nothing before it, so this also
    // proves which one was found.
    EXPECT_FALSE(HasPreviousNode(list, FindOrThrow(list, 4)));
    EXPECT_TRUE(HasNextNode(list, FindOrThrow(list, 4)));
    EXPECT_FALSE(HasNextNode(list, FindOrThrow(list, 5)));
    EXPECT_RAISES(FindOrThrow(list, 6), ArgumentError, "Collection doesn't contain specified '6' item.");

    std::set set{5, 6};
    HashSetExtensions::AddRange(set, list);
    EXPECT_THAT(set, ElementsAre(4, 5, 6));
}

TEST_F(ExtensionTest, AFieldIsInitialisedOnlyWhileItIsNull) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    // Zero is a value and not null, so the initialiser must not run for it.
    EXPECT_EQ(ObjectExtensions::GetField([] { return 0; }, count), 0);
    EXPECT_EQ(runs, 0);
    // The getter is read again after the initialiser: it first gives null, count raises runs to 1,
    // and the second read gives the address. The next call finds a value straight away, which
    // leaves runs at 1.
    EXPECT_EQ(ObjectExtensions::GetField([&] { return runs > 0 ? &runs : nullptr; }, count), &runs);
    EXPECT_EQ(ObjectExtensions::GetField([&] { return &runs; }, count), &runs);
    EXPECT_EQ(runs, 1);
}

TEST_F(ExtensionTest, FlagsAreCombinedOnceEveryStreamHasSpoken) {
    auto first = ReactivePropertyExtensions::ToReactiveProperty(true);
    Subject<bool> second;
    const std::vector streams{first.AsObservable(), second.AsObservable()};
    std::vector<bool> allTrue;
    std::vector<bool> allFalse;
    Observables::AreAllTrue(streams).Subscribe([&](bool all) { allTrue.push_back(all); }).Forget();
    Observables::CombineLatestValuesAreAllFalse(streams).Subscribe([&](bool all) { allFalse.push_back(all); }).Forget();

    // Nothing has been sent so far, because second is still silent. The pairs are now (true,
    // true), (false, true) and (false, false), and each gives one result per list, even where the
    // result repeats the one before.
    second.OnNext(true);
    first.SetValue(false);
    second.OnNext(false);
    EXPECT_THAT(allTrue, ElementsAre(true, false, false));
    EXPECT_THAT(allFalse, ElementsAre(false, false, true));
}

TEST_F(ExtensionTest, EachEdgeOfARectangleMovesInwardsByItself) {
    auto& rectangle = UI::RectTransform::Of(Scenes::Active().AddChild("Panel"));
    UIRectExtensions::SetLeft(rectangle, 1);
    UIRectExtensions::SetRight(rectangle, 2);
    UIRectExtensions::SetTop(rectangle, 3);
    UIRectExtensions::SetBottom(rectangle, 4);
    // The minimum offset holds left and bottom, the maximum holds right and top. Moving inwards
    // from the upper right corner means going down and left, hence the minus signs.
    EXPECT_EQ(rectangle.OffsetMin(), Vector2(1, 4));
    EXPECT_EQ(rectangle.OffsetMax(), Vector2(-2, -3));
}

TEST_F(ExtensionTest, PressesAreHeardUntilTheObjectIsDestroyed) {
    SceneObject& object = Spawn([](SceneObject& root) { root.Add<UI::Canvas>(); });
    // The shared pointer keeps the component's memory alive past Destroy, because the second half
    // of the test still asks it for a stream.
    const auto area = Shared(object.Add<UI::HitArea>());
    int presses = 0;
    ReactiveTriggers::OnPointerDownAsObservable(*area).Subscribe([&](const PointerEvent&) { ++presses; }).Forget();
    Input::Current().Push(PointerInput{PointerAction::Down, {100, 100}});
    Step();
    EXPECT_EQ(presses, 1);

    Destroy(object);
    Step();
    bool isCompleted = false;
    // A stream requested from a destroyed component completes during Subscribe, so a late
    // subscriber isn't left waiting.
    ReactiveTriggers::OnPointerDownAsObservable(*area).Subscribe({}, [&] { isCompleted = true; }).Forget();
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(EngineObjectExteions::Checked(area.get()), nullptr);
}

TEST_F(ExtensionTest, OneCoordinateIsSetInTheWorldOrInTheParent) {
    SceneObject& parent = Scenes::Active().AddChild("Parent");
    parent.GetTransform().SetLocalPosition({10, 20, 30});
    Transform& child = parent.AddChild("Child").GetTransform();

    TransformExtensions::SetPositionX(child, 1);
    TransformExtensions::SetPositionY(child, 2);
    // The parent stands at (10, 20, 30), so z stays 30 while x and y are world values. Setting the
    // local y to 2 then gives 20 + 2 = 22 in the world and leaves x alone.
    EXPECT_EQ(child.Position(), Vector3(1, 2, 30));
    TransformExtensions::SetLocalPositionY(child, 2);
    EXPECT_EQ(child.Position(), Vector3(1, 22, 30));
}

} // namespace
} // namespace Vastrum::Infrastructure::Extensions
