/*
 * Drives the game's navigation through small scenes put in the catalogue and checks the way back,
 * the loading scene, the buttons and a timer that reports visits. The fixture registers three
 * rooms and boots the game, and tests add further scenes when they need special behaviour. A
 * navigation is either awaited through the fixture's helpers or started by a tap, after which the
 * test has to settle or wait for the scene itself.
 */
#include "content/Kit/Buttons.h"
#include "content/Loading/LoadingScene.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/Audio/AudioOutput.h"
#include "game/App/Analytics/AnalyticsTimerComponent.h"
#include "game/Scenes/LoadingProgress/LoadingScreen.h"
#include "game/Scenes/LoadingProgress/SceneInitializationTaskRunner.h"
#include "game/Scenes/LoadingProgress/ScreenEffect.h"
#include "game/Scenes/Navigation/SceneButtons.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Ondrel::Navigation;
using namespace Vastrum::Zephrane::App::Levels;
using namespace testing;
using Ondrel::AssetReferenceScene;
using Vastrum::Zephrane::Scenes::LoadingProgress::LoadingScreen;

template <class Behaviour>
Behaviour& AddNavigationButton(Content::Kit::Node row, const std::string& icon) {
    const Content::Kit::Widget button = Content::Kit::RoundButton(row, icon);
    // The behaviour sits on the widget it is given as its button. It is returned by reference so
    // that callers can fill in further fields, such as the scene to load.
    auto& behaviour = button.template Add<Behaviour>();
    behaviour.button = button;
    return behaviour;
}

// Tests tap these buttons by their icon names. "Nowhere" is not registered as a scene, so "bug"
// starts a navigation that must fail.
void BuildRoom(SceneObject& root) {
    const Content::Kit::Node row = Content::Kit::Screen(root).Child("Buttons").Row();
    AddNavigationButton<NavigateBackButton>(row, "back");
    AddNavigationButton<ReloadCurrentSceneButton>(row, "restart");
    AddNavigationButton<LoadSceneButton>(row, "bug").sceneToLoad = AssetReferenceScene("Nowhere");
}

class NavigationTest : public GameTest {
public:
    NavigationTest() {
        for (const char* room : {"Hall", "Corridor", "Cellar"})
            Catalogue::AddScene(room, BuildRoom);
        Boot();
    }

    static auto& Navigation() { return TheGame().Navigation(); }

    // The 500 ms is the least time the loading scene stays up, even if the target is ready sooner.
    void GoTo(const char* scene, bool isRoot) const {
        Await(Navigation().GoTo(AssetReferenceScene(scene), 500ms, isRoot));
    }

    std::string GoBack() const {
        Await(Navigation().GoBack());
        return SceneName();
    }

    // Needs a loading screen to exist. The picture is the current state of the state machine on
    // its image container.
    std::string ShownPicture() const {
        return Find<LoadingScreen>()
            .imagesContainer->Get<Ondrel::Core::StateManagment::StateMachine>()
            .CurrentState()
            ->Name();
    }
};

TEST_F(NavigationTest, GoingBackStopsAtRootScenesHoweverOftenOneIsReloaded) {
    GoTo("Hall", true);
    Await(Navigation().ReloadCurrentScene());
    GoTo("Corridor", false);
    Await(Navigation().ReloadCurrentScene());
    GoTo("Cellar", false);

    // Corridor was not entered as a root, so the step back from Cellar passes over it. The next
    // step reaches Home and not Hall again, which shows that reloading Hall added no second entry.
    EXPECT_EQ(GoBack(), "Hall");
    EXPECT_EQ(GoBack(), Content::Keys::Home);
}

TEST_F(NavigationTest, ANavigationThatCannotBeginLeavesTheWayBackAsItWas) {
    EXPECT_RAISES(GoBack(), InvalidOperationError, "Stack empty.");
    EXPECT_THROW(GoTo("", true), ArgumentNullError);

    // Neither failure above may have added or removed an entry: one step back from Hall still
    // reaches Home.
    GoTo("Hall", true);
    EXPECT_EQ(GoBack(), Content::Keys::Home);
}

TEST_F(NavigationTest, TheLoadingSceneStaysForTheLongerOfTheLoadAndTheMinimumEvenFromAPause) {
    struct SlowToPrepare : Component {
        Task<> Prepare() override { return Delay(2s); }
    };
    Catalogue::AddScene("Slow", [](SceneObject& root) { root.AddChild("Slow").Add<SlowToPrepare>(); });

    // Hall is ready at once, so the 500 ms minimum decides. Slow needs 2 s, which is longer, and
    // the minimum must not be added on top to make 2.5 s.
    for (const auto& [scene, seconds] : {std::pair{"Hall", 0.5}, {"Slow", 2.0}}) {
        // The pause sets the time scale to 0, so a wait counted in scaled time would not end. That
        // is why the time below is measured unscaled.
        TheGame().RunningState().PauseGame();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(AudioOutput::IsPaused());

        const auto start = Time::Now(TimeMode::Unscaled);
        GoTo(scene, true);
        // Centre and tolerance are both 0.04, so Hall may take 0.5 to 0.58 s: a few frames late,
        // but not early.
        EXPECT_NEAR((Time::Now(TimeMode::Unscaled) - start).count(), seconds + 0.04, 0.04) << scene;
        EXPECT_FALSE(TheGame().RunningState().IsPaused().Value());
        EXPECT_FALSE(AudioOutput::IsPaused());
    }
}

TEST_F(NavigationTest, OneButtonsNavigationLocksAllOthersUntilItEndsOrFails) {
    GoTo("Hall", true);
    // The copy lives in the persistent scene, so it outlasts the reload of Hall and can be looked
    // at before and after.
    SceneObject& bystanders = Instantiate(Template("Bystanders", BuildRoom), Scenes::Persistent());
    const auto& bystander = *bystanders.FindInChildren<UI::Button>();
    Step();
    // The copy has the same button names as Hall. Made inactive after a first frame, it leaves
    // Hall's buttons as the active ones for the taps, and its own must still follow the lock.
    bystanders.SetActive(false);

    Tap("restart");
    EXPECT_FALSE(bystander.IsInteractable());
    Settle();
    EXPECT_TRUE(bystander.IsInteractable());

    // The failed navigation must release the lock just as a finished one does, and it logs one
    // error that names the scene.
    Tap("bug");
    Settle();
    EXPECT_TRUE(bystander.IsInteractable());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(NavigationTest, AGatedButtonGoesOnlyOnceTheParentGateIsPassed) {
    Catalogue::AddScene("Porch", [](SceneObject& root) {
        auto& door = AddNavigationButton<LoadSceneWithParentalControlButton>(Content::Kit::Screen(root), "lock");
        door.sceneToLoad = AssetReferenceScene("Hall");
    });
    GoTo("Porch", true);

    // Closing the gate must remove its panel and leave the player in Porch.
    Tap("lock");
    Tap("close");
    Settle();
    EXPECT_EQ(SceneName(), "Porch");
    EXPECT_EQ(Scenes::Active().FindChild("ParentGatePanel"), nullptr);

    // The lock opens the gate again and the four digits pass it. The button starts the navigation,
    // so there is no task to await here.
    for (const char* key : {"lock", "1", "9", "8", "5"})
        Tap(key);
    WaitForScene("Hall");
    EXPECT_EQ(GoBack(), "Porch");
}

TEST_F(NavigationTest, ACoverWaitsForItsTaskButNotForEver) {
    Catalogue::AddScene("Busy", [](SceneObject& root) {
        Content::RevealAfter(root, root.AddChild("Task").Add<SceneInitializationTaskRunner>());
    });
    for (const bool isDone : {true, false}) {
        GoTo("Busy", true);
        Run(200ms);
        EXPECT_TRUE(Sees("Cover"));
        if (isDone)
            Find<SceneInitializationTaskRunner>().SetTaskAsCompleted();
        Step();
        // The cover is seen exactly when the task is not done. After settling, the loading screen
        // is gone in both cases, so an unfinished task cannot hold it up for good.
        EXPECT_NE(Sees("Cover"), isDone);
        Settle();
        EXPECT_EQ(FirstActiveComponent<LoadingScreen>(), nullptr);
    }
}

TEST_F(NavigationTest, PicturesVaryAndTheOneThatMeltsAwayIsTheOneThatWasShown) {
    Catalogue::AddScene("Revealed", Content::Reveal);
    std::set<std::string> pictures;
    for (int visit = 0; visit < 12; ++visit) {
        // The task is kept rather than awaited, so that the picture can be read while the
        // navigation is still under way.
        const Task<> going = Navigation().GoTo(AssetReferenceScene("Revealed"), 100ms, true);
        Step(3);
        const std::string picture = ShownPicture();
        pictures.insert(picture);
        Await(going);
        // The loading screen is still there when the navigation ends, and it must not have changed
        // its picture by then.
        EXPECT_EQ(ShownPicture(), picture);
        WaitForScene("Revealed");
    }
    EXPECT_THAT(pictures, SizeIs(3));
}

TEST_F(NavigationTest, AScreensTimerAddsUpItsVisits) {
    using Vastrum::Zephrane::App::AnalyticsTimerComponent;
    // Four frames of 250 ms make exactly one second, so the durations come out as whole numbers.
    frameTime = 250ms;
    const auto build = [](SceneObject& root) { root.Add<AnalyticsTimerComponent>().namePrefix = "Hall"; };
    SceneObject& hall = Instantiate(Template("Hall", build));
    // Shown for 1 s, hidden for 1 s, shown for 1 s, hidden again: the second closing reports 2,
    // the sum of the visits without the hidden second between them.
    for (const bool isShown : {true, false, true, false}) {
        hall.SetActive(isShown);
        Run(1s);
    }
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Hall"); });
    EXPECT_THAT(events, ElementsAre("HallOpened", "HallClosed: duration=1", "HallOpened", "HallClosed: duration=2"));
}

} // namespace
} // namespace Testing
