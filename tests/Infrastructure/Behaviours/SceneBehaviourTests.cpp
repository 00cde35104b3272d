/*
 * Runs small scene components on a test stage and checks their effect on the scene, the screen and
 * the sound. The tests share one object in the active scene, add the component to it, and then
 * move time on with Step, Run or Await before they look. Expected numbers sit right at the limits
 * of a behaviour where it has any, so a changed threshold or comparison shows up here.
 */
#include "Infrastructure/Runtime/App/Camera/CameraShaker.h"
#include "Infrastructure/Runtime/App/Camera/ObjectFollower.h"
#include "Infrastructure/Runtime/App/System/ScreenTimeoutHandler.h"
#include "Infrastructure/Runtime/App/System/Singleton.h"
#include "Infrastructure/Runtime/Mobile/SwipeGesture.h"
#include "Infrastructure/Runtime/Particles/PlayAudioClipOnParticleTrigger.h"
#include "engine/Device/Application.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Camera.h"
#include "tests/support/Stage/Stage.h"

namespace Vastrum::Infrastructure {
namespace {

using Timeline::Skeleton::CameraShaker;
using Timeline::Skeleton::ObjectFollower;

class SceneBehaviourTest : public Testing::Stage {
public:
    SceneObject& object = Scenes::Active().AddChild("Object");
};

struct Lighthouse : Singleton<Lighthouse> {};

TEST_F(SceneBehaviourTest, ASingletonMakesItsOwnObjectAndSurvivesLoads) {
    // A component added by hand is not adopted: Instance() makes one of its own, on an object that
    // it names itself.
    const Ref<Lighthouse> byHand = object.Add<Lighthouse>();
    const Ref<Lighthouse> instance = Lighthouse::Instance();
    EXPECT_NE(instance, byHand);
    Await(Scenes::Load("Next", [](SceneObject&) {}));
    // Comparing addresses shows that the same instance lived through the load and was not quietly
    // made anew.
    EXPECT_EQ(instance.Get(), &Lighthouse::Instance());
    EXPECT_EQ(instance->Name(), "Lighthouse (singleton)");
}

TEST_F(SceneBehaviourTest, TheScreenStaysAwakeOnlyWhileTheAppIsInFront) {
    // A reference, so each check below sees the current value.
    const SleepTimeout& timeout = Screen::Current().sleepTimeout;
    object.Add<ScreenTimeoutHandler>();
    Step();
    EXPECT_EQ(timeout, SleepTimeout::NeverSleep);
    Application::Current().focusChanged.Emit(false);
    EXPECT_EQ(timeout, SleepTimeout::SystemSetting);
    // A report that the app is not paused is enough to keep the screen awake again, although focus
    // has not been reported back.
    Application::Current().pauseChanged.Emit(false);
    EXPECT_EQ(timeout, SleepTimeout::NeverSleep);
}

TEST_F(SceneBehaviourTest, ASwipeMustBeLongAndQuickEnough) {
    DateTime now = Clock::UtcNow();
    // Swipe times come from this clock and not from frames, so the limit of one second can be hit
    // exactly. The replacement is held by the subscription for the whole test.
    const Subscription clock = Clock::Replace([&] { return now; });
    SceneObject& canvas = Show([](SceneObject& root) { root.Add<UI::HitArea>(); });
    auto& gesture = canvas.Add<Mobile::SwipeGesture>();
    // Were the gesture hooked up a second time on being enabled again, one swipe would be heard as
    // "RR".
    canvas.SetActive(false);
    canvas.SetActive(true);

    std::string heard;
    for (const auto& [stream, letter] : {std::pair(gesture.OnSwipeLeft(), 'L'),
                                         {gesture.OnSwipeRight(), 'R'},
                                         {gesture.OnSwipeDown(), 'D'},
                                         {gesture.OnSwipeUp(), 'U'}})
        gesture.Keep(stream.Subscribe([&heard, letter](Unit) { heard += letter; }));
    const auto swipe = [&](Vector2 distance, Ticks duration) {
        constexpr Vector2 Start{400, 300};
        // The press lies 20 units away from where the drag begins. Distances count from the first
        // move: measured from the press, {100, 99.9} would be 80 across and fall short.
        PressAt(Start + 20.0f);
        MoveTo(Start);
        now += duration;
        MoveTo(Start + distance);
        Release();
        return std::exchange(heard, {});
    };

    // 100 units and 999 ms still count, while 99.9 units do not, and neither does a full second
    // below.
    EXPECT_EQ(swipe({100, 99.9f}, 999ms), "R");
    // Both axes are long enough, and each is reported.
    EXPECT_EQ(swipe({-150, 120}, 0s), "LU");
    EXPECT_EQ(swipe({0, -100}, 0s), "D");
    EXPECT_EQ(swipe({200, 0}, 1s), "");
}

TEST_F(SceneBehaviourTest, ParticlesMakeASoundOnlyWhenMoreEnterThanEver) {
    auto& particles = object.Add<ParticleSystem>(ParticleStyle{.sprites = {Sprite::Paint({}, {})}});
    particles.triggers = {object.Add<BoxCollider2D>()};
    auto& sounder = object.Add<::Assets::Vastrum::Infrastructure::Runtime::Particles::PlayAudioClipOnParticleTrigger>();
    sounder.audioSource = object.Add<AudioSource>();
    sounder.audioClip = AudioClip::Load("pop");
    sounder.particles = particles;
    const auto soundsFor = [&](int count) {
        // Stopping first makes IsPlaying tell about this burst alone and not about the one before.
        sounder.audioSource->Stop();
        particles.style.burst = count;
        particles.Play();
        Step();
        return sounder.audioSource->IsPlaying();
    };

    // The highest count so far is what must be beaten: 2 beats nothing, 2 again does not beat 2,
    // and 3 does. Disabling and enabling forgets the record, so a single particle is heard again.
    EXPECT_TRUE(soundsFor(2));
    EXPECT_FALSE(soundsFor(2));
    EXPECT_TRUE(soundsFor(3));
    sounder.SetEnabled(false);
    sounder.SetEnabled(true);
    EXPECT_TRUE(soundsFor(1));
}

TEST_F(SceneBehaviourTest, TheCameraShakesForAWhileOrAsLongAsAShakerIsOn) {
    // There is no camera yet, and the call must still come to an end.
    Await(CameraShaker::ShakeCamera(100ms));

    object.Add<Camera>();
    object.Add<CameraBrain>();
    SceneObject& shot = Scenes::Active().AddChild("Shot");
    shot.Add<VirtualCamera>();
    const auto& noise = shot.Add<CameraNoise>();
    const Task<> shake = CameraShaker::ShakeCamera(1s);
    Run(300ms);
    // The shake reaches the object that has the camera by way of the noise on the virtual camera.
    EXPECT_NE(Vector2(object.GetTransform().Position()), Vector2(0));
    Await(shake);
    EXPECT_EQ(noise.Offset(), Vector2(0));

    // The component shakes for as long as it is enabled, with no call to ShakeCamera.
    auto& shaker = object.Add<CameraShaker>();
    EXPECT_EQ(noise.amplitudeGain, 1);
    shaker.SetEnabled(false);
    EXPECT_EQ(noise.amplitudeGain, 0);
}

TEST_F(SceneBehaviourTest, AFollowerSnapsIntoPlaceAndThenTrailsAlongItsAxisAtBoundedSpeed) {
    SceneObject& leader = Scenes::Active().AddChild("Leader");
    leader.GetTransform().SetPosition({10, 10, 10});
    auto& following = object.Add<ObjectFollower>();
    following.follower = object;
    following.targetToFollow = leader;
    following.offset = {-2, 5, 0};
    Step(2);
    // The goal is 10 - 2 = 8 along x. The other axes stay at 0, although both the leader and the
    // offset have a y.
    EXPECT_EQ(object.GetTransform().Position(), Vector3(8, 0, 0));

    leader.GetTransform().SetPosition({15, 0, 0});
    Run(2s);
    // The goal is now 15 - 2 = 13. Starting from 8, at most 2 units are covered in 2 seconds, and
    // later the follower closes in on 13 without passing it.
    EXPECT_THAT(object.GetTransform().Position().x, testing::AllOf(testing::Gt(9), testing::Le(10)));
    Run(10s);
    EXPECT_THAT(object.GetTransform().Position().x, testing::AllOf(testing::Gt(12.99f), testing::Le(13)));

    following.editMode = true;
    object.GetTransform().SetPosition({0, 0, 0});
    Step();
    // The goal is still 13, so staying at the origin shows that edit mode stops the following.
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0));
}

} // namespace
} // namespace Vastrum::Infrastructure
