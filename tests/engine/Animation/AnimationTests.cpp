#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/Spline.h"
#include "engine/Animation/Tween.h"
#include "tests/support/Scene/SceneTest.h"

#include <limits>
#include <numbers>

namespace Engine {
namespace {

struct Tweens : Testing::SceneTest {
    float X() const { return target.LocalPosition().x; }

    Transform& target = Scenes::Active().AddChild("Target").GetTransform();
};

TEST_F(Tweens, StartFromWhereTheTargetStandsAfterTheDelayAndEndExactly) {
    const Tween tween = Tween::LocalMove(target, {7, 0, 0}, 1s).SetDelay(0.5s);
    Run(0.25s);
    target.SetLocalPosition(Vector2(3, 0));
    Run(0.75s);
    EXPECT_NEAR(X(), 6, 1e-3) << "three quarters of the way at half the time";

    Run(0.5s);
    EXPECT_EQ(X(), 7);
    EXPECT_TRUE(tween.Killed().IsCompleted());
}

TEST_F(Tweens, LoopsRestartOrSwingBackUntilTheyAreKilled) {
    for (const auto& [type, expected] : {std::pair{LoopType::Restart, 1.0f}, std::pair{LoopType::Yoyo, 3.0f}}) {
        target.SetLocalPosition(Vector2(0));
        const Tween tween = Tween::LocalMove(target, {4, 0, 0}, 1s).SetEase(Ease::Linear).Loop(type);
        Run(3.25s);
        tween.Kill();
        Run(0.5s);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
}

TEST_F(Tweens, StandStillInAPauseAndDieWithTheirTarget) {
    Time::SetScale(0);
    const Tween paused = Tween::LocalMove(target, {1, 0, 0}, 1s);
    Run(1s);
    EXPECT_EQ(X(), 0);

    Destroy(target.Owner());
    Step(2);
    EXPECT_TRUE(paused.Killed().IsCompleted());
}

TEST_F(Tweens, AShakeSwingsBothWaysWithinItsStrengthAndComesHome) {
    target.SetLocalPosition(Vector2(100, 5));
    float left = X(), right = X();
    for (const Tween shake = Tween::Shake(target, 1s, {28, 0, 0}, 10, 90); !shake.Killed().IsCompleted(); Step()) {
        left = std::min(left, X());
        right = std::max(right, X());
    }
    EXPECT_NEAR(left, 78, 6);
    EXPECT_NEAR(right, 122, 6);
    EXPECT_EQ(target.LocalPosition(), Vector3(100, 5, 0));
}

TEST(AnimationCurve, IsCubicBetweenItsKeysAndHoldsBeyondThem) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const AnimationCurve slowing{{{0, 0, 0, Pi / 2}, {1, 1, 0, 0}}};
    const AnimationCurve step{{{0, 0, 0, std::numeric_limits<float>::infinity()}, {0.5f, 1}}};
    EXPECT_FLOAT_EQ(slowing.Evaluate(0.5f), 0.5f + Pi / 16);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear().Evaluate(0.3f), 0.3f);
    EXPECT_EQ(AnimationCurve::Linear().Evaluate(1.5f), 1);
    EXPECT_EQ(step.Evaluate(0.49f), 0);
}

TEST_F(Tweens, EqualFractionsOfASplineAreEqualDistances) {
    target.SetLocalPosition(Vector2(0, 100));
    auto& path = target.Owner().Add<Spline>();
    path.SetPoints({{0, 0}, {10, 2}, {40, -10}, {100, 0}});

    EXPECT_EQ(path.PointAt(-1), Vector3(0, 100, 0));
    EXPECT_EQ(path.PointAt(1), Vector3(100, 100, 0));
    for (int step = 0; step < 50; ++step) {
        const Vector3 stride = path.PointAt((step + 1) / 50.0f) - path.PointAt(step / 50.0f);
        EXPECT_NEAR(glm::length(stride), path.Length() / 50, 0.02);
        EXPECT_GT(glm::dot(glm::normalize(stride), path.DirectionAt((step + 0.5f) / 50)), 0.99);
    }
}

} // namespace
} // namespace Engine
