/*
 * Plays the field in simulated frames and measures what would be seen: walks, shots, bursts,
 * backdrops and a bird's flight. The tests enter a scene, start something, then step or run the
 * game's time and compare world positions. Times are read from the game's clock, so the results
 * depend on the frames stepped and not on the machine's speed.
 */
#include "engine/Particles/ParticleSystem.h"
#include "game/Environment/Scenery.h"
#include "tests/game/Field/FieldTest.h"
#include "tests/support/Random/ScriptedDraws.h"

#include <fmt/core.h>

#include <set>

namespace Testing {
namespace {

using namespace Engine;

/// The screen's size, and the frames a second.
using Conditions = std::tuple<glm::ivec2, int>;

class GrumkinWalkTest : public FieldTest, public testing::WithParamInterface<Conditions> {
public:
    // Public because the suite is instantiated outside the class, where the protected screen sizes
    // cannot be reached.
    static std::vector<glm::ivec2> Screens() { return {Phone, WidePhone, Tablet}; }

protected:
    struct Walker {
        std::string name;
        Ref<Monster> monster;
        std::optional<double> arrival;
        float nearestNose = std::numeric_limits<float>::max();
    };

    /// One of every kind, in every skin and with every walk set, at the spawn point.
    std::vector<Walker> LineUp() const {
        std::vector<Walker> walkers;
        for (const Template& kind : field.spawner->enemiesPool) {
            const auto& grumkin = kind.Prototype().Get<Monster>().Grumkin();
            for (const auto& skin : grumkin.SkeletonDataAsset()->skins)
                for (const auto& walk : grumkin.walkAnimations) {
                    // A fresh monster for each mix of kind, skin and walk, as all of them walk
                    // together. The skin is set before the skeleton is initialized with the walk.
                    auto& monster = Instantiate(kind, field.spawner->spawnPosition->Position()).Get<Monster>();
                    FigureOf(monster).GetSkeleton().SetSkin(skin);
                    monster.InitializeGrumkinSkeleton(walk);
                    walkers.push_back({fmt::format("{} {} {}", kind.Name(), skin->name, walk.animationTitle), monster});
                }
        }
        return walkers;
    }

    /// Grumkins to the right of this cannot be seen.
    float HidingLine() const {
        // An active burrow hides what is up to 2 units inside the view's right edge: with the edge
        // at 10, the line is at 8. Without it the edge itself is the line.
        constexpr float MouthFromEdge = 2;
        return View().max.x - (field.burrow->Owner().IsActive() ? MouthFromEdge : 0);
    }

    static void Watch(Walker& walker, double now) {
        // Called once a frame, so an arrival is noted up to a frame late. From then on the nose is
        // no longer measured, and nearestNose keeps the leftmost point of the walk itself.
        if (!walker.arrival && walker.monster->WaitForEnemyFinish().IsCompleted())
            walker.arrival = now;
        if (!walker.arrival)
            walker.nearestNose = std::min(walker.nearestNose, BoundsOf(FigureOf(*walker.monster)).min.x);
    }
};

TEST_P(GrumkinWalkTest, EveryGrumkinComesFromOutOfSightAndArrivesOnTimeJustShortOfTheKeeper) {
    const auto [screen, framesPerSecond] = GetParam();
    Enter(screen);
    Run(2s);
    SetUpSpawner(1);
    // The frame rate under test applies only from here, after the field has settled.
    frameTime = 1.0s / framesPerSecond;
    const float launcher = BoundsOf(*field.player->skeleton).max.x;

    std::vector<Walker> walkers = LineUp();
    // Guards the line-up itself: were a kind, skin or walk to drop out, the loops below would pass
    // while checking less.
    ASSERT_EQ(walkers.size(), 20);
    for (const Walker& walker : walkers) {
        EXPECT_GT(BoundsOf(FigureOf(*walker.monster)).min.x, HidingLine()) << walker.name;
        // Nobody awaits the walk, so that all walkers move at once; Watch asks each monster
        // whether it has finished.
        walker.monster->MoveTo(field.spawner->endPoint, 20s).Forget();
    }
    // One second more than the walk takes, so that a late arrival is still recorded with its time.
    for (const auto start = Time::Now(); !Time::HasReached(start + 21s); Step())
        for (Walker& walker : walkers)
            Watch(walker, (Time::Now() - start).count());

    for (const Walker& walker : walkers) {
        // The tolerance is about three frames: 0.31 s at 10 frames a second, 0.026 s at 120. A
        // walker that never arrives counts as 0 and fails.
        EXPECT_NEAR(walker.arrival.value_or(0), 20, 3.1 * frameTime.count()) << walker.name;
        // The gap between the launcher's right edge and the leftmost nose: above 0 means no
        // overlap, below 1.1 means the grumkin came close enough.
        EXPECT_THAT(walker.nearestNose - launcher, testing::AllOf(testing::Gt(0), testing::Lt(1.1f))) << walker.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Field, GrumkinWalkTest,
                         testing::Combine(testing::ValuesIn(GrumkinWalkTest::Screens()), testing::Values(10, 30, 120)),
                         [](const testing::TestParamInfo<Conditions>& info) {
                             // Names a case by its conditions, such as 1280x720At30.
                             const glm::ivec2 screen = std::get<0>(info.param);
                             return fmt::format("{}x{}At{}", screen.x, screen.y, std::get<1>(info.param));
                         });

TEST_F(FieldTest, FollowsAWindowThatIsResizedWhileAGrumkinWalks) {
    Enter(Tablet);
    SetUpSpawner(1);
    field.spawner->StartSpawningEnemies();
    const auto start = Time::Now();

    // Five sizes of 2 seconds each take some 10 of the walk's 20 seconds, so each resize falls
    // while the grumkin is still on its way.
    for (const glm::ivec2 screen : {WidePhone, Tablet, glm::ivec2{3840, 1080}, glm::ivec2{400, 300}, Phone}) {
        SCOPED_TRACE(screen.x);
        Resize(screen);
        Step();
        Rect painted;
        for (const SpriteRenderer* picture : ActiveComponents<SpriteRenderer>())
            if (picture->Name() == "sky" || picture->Name() == "ground")
                painted = painted.Union(picture->Bounds());
        // A union with the view that changes nothing means that the view lies wholly within the
        // painted rectangle.
        EXPECT_EQ(painted.Union(View()), painted);
        EXPECT_GT(BoundsOf(*field.player->skeleton).min.x, View().min.x);
        EXPECT_NEAR(field.burrow->GetTransform().Position().x, View().max.x, 0.001f);
        EXPECT_EQ(field.burrow->Owner().IsActive(), screen != Tablet);
        Run(2s);
    }
    // The resizes must neither hurry nor delay the walk, which still ends 20 seconds after its
    // start.
    Await(Enemies()[0]->WaitForEnemyFinish());
    EXPECT_NEAR((Time::Now() - start).count(), 20, 0.1);
}

TEST_F(FieldTest, TheStarReachesItsGrumkinAsThatBurstsAndAllSettlesAgain) {
    Enter(WidePhone);
    SetUpSpawner(2);
    field.spawner->StartSpawningEnemies();
    // The second grumkin sets out after 15 seconds and the first arrives after 20, so at 17 both
    // are walking.
    Run(17s);
    const Vector3 cameraAtRest = Camera::Main()->GetTransform().Position();
    const auto& star = field.player->shootParticle->Owner().Get<SpriteRenderer>();
    const auto countSkulls = [] {
        return std::ranges::count(Scenes::Active().Children(), "Skull", &SceneObject::name);
    };

    for (const Ref<Monster>& monster : Enemies()) {
        // The task is kept and not awaited, so that the loop below can look at the star in each
        // frame of its flight.
        const Task<> shot = field.player->Shoot(monster, {});
        std::optional<float> miss;
        // Ends with the first skull, or with the shot if no skull comes. The miss is then the
        // distance in the last frame that showed the star; if it never showed, 100 stands in and
        // fails.
        for (; countSkulls() == 0 && !shot.IsCompleted(); Step())
            if (star.IsActiveAndEnabled())
                miss = glm::distance(star.GetTransform().Position(), monster->Grumkin().shootPosition->Position());
        EXPECT_LT(miss.value_or(100), 0.8f);
        EXPECT_FALSE(star.IsActiveAndEnabled());
        EXPECT_EQ(countSkulls(), 1);
        Step(2);
        EXPECT_NE(Camera::Main()->GetTransform().Position(), cameraAtRest);

        // Gone well before the next answer can be judged, so that it is never taken for the verdict.
        Run(800ms);
        EXPECT_EQ(countSkulls(), 0);
        // Two seconds after the check for the shake began, the camera must be back at exactly its
        // old place, or shakes would add up from shot to shot.
        Run(1.2s);
        EXPECT_EQ(Camera::Main()->GetTransform().Position(), cameraAtRest);
    }
}

/// The problem's panel reaches this far down from the top of the view, on every shape of screen.
constexpr float ProblemPanelDepth = 2.8f;

/// The highest that anything of a burst reaches, over its whole life.
float HighestScrap(SceneObject& burst, std::function<void()> step) {
    // The lowest float, not min(), which is the smallest positive one and would hide anything
    // below zero.
    float highest = -std::numeric_limits<float>::max();
    const auto skulls = [] { return std::ranges::count(Scenes::Active().Children(), "Skull", &SceneObject::name); };
    burst.SetActive(true);
    // The first three frames are measured even without a skull, which may not have appeared yet.
    // After that the burst is followed while skulls remain, for 120 frames at most.
    for (int frame = 0; frame < 120 && (frame < 3 || skulls() > 0); ++frame, step()) {
        for (ParticleSystem* system : burst.FindAllInChildren<ParticleSystem>())
            for (const Particle& particle : system->Particles())
                highest = std::max(highest, particle.position.y + particle.scale * 0.32f);
        for (const auto& object : Scenes::Active().Children())
            if (object->name == "Skull")
                for (SpriteRenderer* picture : object->FindAllInChildren<SpriteRenderer>())
                    highest = std::max(highest, picture->GetTransform().Position().y + 0.44f);
    }
    burst.SetActive(false);
    return highest;
}

TEST_F(FieldTest, NoBurstOfAnyGrumkinRisesOverTheProblem) {
    for (const glm::ivec2 screen : {Phone, WidePhone, Tablet}) {
        Enter(screen);
        // Taken anew for each screen, as the view's top may differ between them.
        const float panelBottom = View().max.y - ProblemPanelDepth;
        for (const Template& kind : field.spawner->enemiesPool) {
            auto& grumkin = Instantiate(kind, field.spawner->spawnPosition->Position()).Get<Monster>().Grumkin();
            for (const Ref<SceneObject>& burst : grumkin.deathEffects)
                EXPECT_LT(HighestScrap(*burst, [this] { Step(); }), panelBottom) << kind.Name() << " " << burst->name;
        }
    }
}

TEST_F(FieldTest, ShowsOneBackdropAndInTimeEveryOne) {
    std::set<std::string> seen;
    // If the four backdrops are equally likely, 30 visits miss one of them less than once in a
    // thousand runs.
    for (int visit = 0; visit < 30; ++visit) {
        Enter();
        const auto& backdrops = Find<Ondrel::MF::KeltorMath::Environments>().Owner().Children();
        // Asserted, not just expected, because the next line dereferences the active backdrop that
        // it finds.
        ASSERT_EQ(std::ranges::count_if(backdrops, &SceneObject::IsActive), 1);
        seen.insert((*std::ranges::find_if(backdrops, &SceneObject::IsActive))->name);
    }
    EXPECT_EQ(seen.size(), 4);
}

TEST_F(FieldTest, TheRavenWaitsItsDrawnSecondsAndThenCrossesOverAndOver) {
    Enter();
    // In place before the bird is added, so that its draw of a wait gives 2 seconds.
    const ScriptedDraws draws({2});
    auto& flight = Scenes::Active().AddChild("Bird").Add<Ondrel::MF::KeltorMath::Raven>();
    flight.raven = flight.GetTransform();
    flight.endPosition = Content::World::Place(Scenes::Active(), "End", {80, 0}).GetTransform();
    flight.moveSpeed = 8s;

    // With 80 units in 8 seconds the bird makes 10 a second. The waits add up to 1.9, 4, 8 and 11
    // s: still waiting at 0, then 2 s of flight at 20, 6 s at 60. It reaches the end at 10 s and
    // starts over without a new wait, so it is at 10 a second later.
    for (const auto& [wait, x] : {std::pair{1.9s, 0}, {2.1s, 20}, {4s, 60}, {3s, 10}}) {
        Run(wait);
        EXPECT_NEAR(flight.raven->Position().x, x, 0.5);
    }
    // One draw only: later crossings ask for no further wait.
    EXPECT_EQ(draws.Asked(), "0..2");
}

} // namespace
} // namespace Testing
