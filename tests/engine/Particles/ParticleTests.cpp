/*
 * Adds particle emitters to a live test scene, lets frames or seconds pass, and compares what they
 * draw, hold and signal with motion and counts worked out by hand.
 */
#include "engine/Particles/ParticleSystem.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

class ParticleTest : public Testing::SceneTest {
public:
    static ParticleSystem& Add(ParticleStyle style) {
        style.sprites = {Sprite::Load("ui/icons#star")};
        return Scenes::Active().AddChild("Emitter").Add<ParticleSystem>(std::move(style));
    }
};

TEST_F(ParticleTest, ABurstFliesFallsFadesAndPlaysAgainWhenEnabledAgain) {
    ParticleSystem& system =
        Add({.burst = 5, .direction = {0}, .speed = {2}, .lifetime = {2}, .gravity = 4, .fade = 1});
    system.GetTransform().SetPosition({10, 0, 0});
    Step();
    // The emitter jumps away once the burst has left, so quads near the old place show that flying
    // particles do not follow it.
    system.GetTransform().SetPosition({-99, 0, 0});
    Step(60);

    DrawList list;
    system.Draw(list, {});
    ASSERT_EQ(list.Quads().size(), 5U);
    const Quad& quad = list.Quads().front();
    // After one second x is 10 + 2 · 1 and y is -½ · 4 · 1²; half of the two-second life is over,
    // which leaves half the alpha.
    EXPECT_LT(glm::distance(quad.toScreen.Point(quad.target.Center()), Vector2{12, -2}), 0.01f);
    EXPECT_NEAR(quad.tint.a, 0.5f, 0.01f);

    Step(61);
    EXPECT_TRUE(system.Particles().empty());
    system.Owner().SetActive(false);
    system.Owner().SetActive(true);
    Step();
    EXPECT_EQ(system.Particles().size(), 5U);
}

TEST_F(ParticleTest, ALoopEmitsInGameTimeUntilTheEndOfItsLastRound) {
    ParticleSystem& system = Add({.rate = 10, .lifetime = {99}});
    system.loop = true;
    Run(2.5s);
    Time::SetScale(0);
    Run(5s);
    EXPECT_NEAR(system.Particles().size(), 25, 1);

    Time::SetScale(1);
    system.loop = false;
    Run(5s);
    // The 25 particles of the first 2.5 s grow by five, because the round under way still runs to
    // its end at 3 s. The lifetime of 99 keeps the early ones in the count.
    EXPECT_NEAR(system.Particles().size(), 30, 1);
    EXPECT_FALSE(system.IsEmitting());
}

TEST_F(ParticleTest, ParticlesAreReportedOnceAsTheyEnterATrigger) {
    ParticleSystem& system = Add({.burst = 3, .direction = {-90}, .speed = {4}, .lifetime = {2}});
    auto& ground = Scenes::Active().AddChild("Ground").Add<BoxCollider2D>();
    ground.offset = {0, -2};
    system.triggers = {ground};
    std::vector<std::size_t> counts;
    system.Keep(system.Triggered().Subscribe([&] { counts.push_back(system.EnteringParticles().size()); }));
    Run(2s);
    // The three enter the box in the same frame, so a single call covers them.
    EXPECT_THAT(counts, testing::ElementsAre(3));
}

} // namespace
} // namespace Engine
