/*
 * Follows scene objects from creation to destruction, along with the scene loads, templates, poses
 * and catalogue claims around them. Probe components append their callbacks to one shared string,
 * so the order across several objects can be compared as a single text. Creating and enabling
 * happen at once, while starting and destroying wait for a frame, which is why the tests call Step
 * or Run between an action and its check.
 */
#include "engine/Assets/Catalogue.h"
#include "engine/Async/CompletionSource.h"
#include "engine/Device/Application.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Scene/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string calls;

// Reading also empties the string, so a check sees just the callbacks since the last reading.
std::string TakeCalls() {
    return std::exchange(calls, {});
}

struct Probe : Component {
    void Note(std::string_view callback) const { calls += fmt::format("{}.{} ", Name(), callback); }

    void OnValidate() override { Note("validate"); }
    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    Task<> Prepare() override { return preparation; }

    // Reads the member after the wait, so the component's memory has to last until the routine
    // ends, even if the component is destroyed meanwhile.
    Task<int> ReadLater() {
        co_await Delay(1s);
        co_return value;
    }

    int value = 0;
    Task<> preparation = Task<>::Completed();
};

void BuildFamily(SceneObject& parent) {
    parent.Add<Probe>().value = 7;
    parent.AddChild("child").Add<Probe>();
}

using Scene = Testing::SceneTest;

TEST_F(Scene, CallbacksComeInOrder) {
    SceneObject& parent = Spawn(BuildFamily, "parent");
    EXPECT_EQ(TakeCalls(), "parent.created child.created parent.enable child.enable ");

    // Switched off before its first frame, the child is not started. Its start comes in the Step
    // after it is switched on again, whereas the parent, already started, gets no second one.
    parent.FindChild("child")->SetActive(false);
    Step();
    EXPECT_EQ(TakeCalls(), "child.disable parent.start ");

    parent.FindChild("child")->SetActive(true);
    parent.Get<Probe>().SetEnabled(false);
    parent.Get<Probe>().SetEnabled(true);
    Step();
    EXPECT_EQ(TakeCalls(), "child.enable parent.disable parent.enable child.start ");

    // Destruction is put off to the next Step, and asking twice must still give one set of
    // callbacks.
    Destroy(parent);
    Destroy(parent);
    EXPECT_EQ(TakeCalls(), "");
    Step();
    EXPECT_EQ(TakeCalls(), "parent.disable child.disable parent.destroy child.destroy ");
}

TEST_F(Scene, ARoutineOutlivesItsDestroyedComponentAndThenFreesIt) {
    // Called before counting, so that a scene created on first use would not pass for a leftover
    // object.
    Scenes::Active();
    const std::size_t before = Object::CountInMemory();
    const Ref probe = Spawn(BuildFamily).Get<Probe>();
    const Task<int> routine = probe->ReadLater();
    const Task<> bound = Delay(1s, probe->DestroyToken());

    Destroy(probe->Owner(), 0.5s);
    Run(0.4s);
    EXPECT_TRUE(probe);
    Run(0.2s);

    EXPECT_RAISES(probe->value, MissingReferenceError, "Probe");
    EXPECT_EQ(bound.Status(), TaskStatus::Cancelled);
    // Destroyed at 0.5 s, the family is gone from memory except for one object: the probe that the
    // unfinished routine still holds. When the routine ends, the count falls back to where it
    // began.
    EXPECT_EQ(Object::CountInMemory(), before + 1);
    EXPECT_EQ(Await(routine), 7);
    EXPECT_EQ(Object::CountInMemory(), before);
}

TEST_F(Scene, AFailingCallbackIsLoggedAndTheOthersRun) {
    struct Faulty : Component {
        void OnStart() override { throw Error("Boom"); }
    };
    Spawn([](SceneObject& object) {
        // Added ahead of the probe, so that the exception comes before the callback that must
        // still run.
        object.Add<Faulty>();
        object.Add<Probe>();
    });
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Boom")));
    EXPECT_THAT(calls, HasSubstr("start"));
}

TEST_F(Scene, AHeldBackSceneWaitsForItsPreparationAndItsActivation) {
    const CompletionSource<> pictures;
    Catalogue::AddScene("Next",
                        [&](SceneObject& root) { root.AddChild("new").Add<Probe>().preparation = pictures.GetTask(); });
    const auto addProbe = [](SceneObject& object) { object.Add<Probe>(); };
    Spawn(addProbe, "old");
    const Ref survivor = Spawn(addProbe, "survivor");
    Scenes::DontDestroyOnLoad(*survivor);
    const auto listening = Scenes::Loaded().Subscribe([](const SceneObject& root) { calls += root.name + " "; });

    const Task<SceneInstance> load = Catalogue::LoadScene("Next", Activation::HeldBack);
    Step(5);
    EXPECT_FALSE(load.IsCompleted());
    // Drops the callbacks of the old scene's objects. From here on an empty string means that
    // nothing in the new scene has come to life.
    TakeCalls();
    pictures.TrySetResult();
    Step(5);
    // Preparation is over, yet nothing is created or destroyed until Activate is called.
    EXPECT_EQ(TakeCalls(), "");

    Await(load.Result().Activate());
    // The old scene goes first, and Loaded is signalled between enabling and starting the new one.
    // The survivor appears nowhere because it was kept out of the change.
    EXPECT_EQ(TakeCalls(), "old.disable old.destroy new.created new.enable Next new.start ");
    EXPECT_TRUE(survivor->IsActiveInHierarchy());
}

TEST_F(Scene, ATemplateCanBeReadWithoutComingToLife) {
    const Template family("parent", BuildFamily);
    Application::Current().isEditor = true;
    EXPECT_EQ(family.Prototype().Get<Probe>().value, 7);
    Step();
    // In the editor the prototype is validated, but even after a frame it is not created, enabled
    // or started.
    EXPECT_EQ(TakeCalls(), "parent.validate child.validate ");
}

TEST_F(Scene, WorldPosesGoThroughTheParents) {
    SceneObject& parent = Scenes::Active().AddChild("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 1});
    parent.GetTransform().SetLocalAngle(90);
    parent.GetTransform().SetLocalScale(Vector3(2));
    SceneObject& child = Scenes::Active().AddChild("child");
    child.GetTransform().SetPosition({10, 4, 0});

    child.SetParent(parent, Retain::WorldPose);

    // The child lies 4 above the parent. Turning that back by 90 degrees gives x = 4, and the
    // parent's scale halves it to 2. The local angle is 0 - 90, reported as 270.
    EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vector3(2, 0, -1)), 1e-4f);
    EXPECT_NEAR(child.GetTransform().LocalAngle(), 270, 1e-3);
    EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles({20, 200, 300})), Vector3(20, 200, 300)), 1e-2f);
    // The child already hangs below the parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
}

TEST_F(Scene, TheCatalogueKeepsAnAssetWhileItIsClaimed) {
    int made = 0;
    for (const char* key : {"b", "a"})
        Catalogue::Add<int>(key, [&] { return std::make_shared<int>(++made); }, {"Numbers"});

    auto first = Catalogue::Load<int>("a");
    auto second = Catalogue::Load<int>("a");
    first.claim.Release();
    // A second release of the same claim must not use up the one that the other load holds.
    first.claim.Release();
    EXPECT_EQ(Catalogue::CountClaims("a"), 1);
    EXPECT_EQ(Await(first.loaded), Await(second.loaded));
    second.claim.Release();

    using testing::Pointee;
    // The values 2 and 3 show that "a" was made anew: its first value, 1, was let go with the last
    // claim.
    EXPECT_THAT(Await(Catalogue::LoadAll<int>("Numbers")), ElementsAre(Pointee(2), Pointee(3)));
    EXPECT_RAISES(Await(Catalogue::Load<int>("c").loaded), AssetError, "c: the catalogue has no such key");
    EXPECT_RAISES(Await(Catalogue::Instantiate("a")), AssetError, "another type");
}

} // namespace
} // namespace Engine
