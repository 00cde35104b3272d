#include "engine/Scene/Scenes.h"

#include "engine/Async/CompletionSource.h"
#include "engine/Async/FrameLoop.h"
#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Scene/ComponentRunner.h"

namespace Engine {

/// The two roots, and the routines that wait for the one moment of a frame in which scenes may change.
class SceneKeeper {
public:
    SceneKeeper() {
        // The runner must be there from the first frame on, or it would miss the phase in which it is first needed.
        ComponentRunner::Instance();
        active->SetActive(true);
        persistent->SetActive(true);
    }

    static SceneKeeper& Instance() { return ProcessWide<SceneKeeper>(); }

    /// A root that is switched off until it takes its place.
    static std::shared_ptr<SceneObject> NewRoot(std::string name) {
        auto root = SceneObject::Create(std::move(name));
        root->SetActive(false);
        root->isSceneRoot = true;
        return root;
    }

    static void Replace(std::shared_ptr<SceneObject>& place, std::shared_ptr<SceneObject> root) {
        // The new root is in place first, so that whatever the dying scene still creates does not die with it.
        std::exchange(place, std::move(root))->DestroyNow();
        place->SetActive(true);
    }

    Task<> NextLoadingPhase() { return waiting.emplace_back().GetTask(); }

    std::shared_ptr<SceneObject> active = NewRoot("");
    std::shared_ptr<SceneObject> persistent = NewRoot("Persistent");
    Signal<SceneObject> loaded;

private:
    std::vector<CompletionSource<>> waiting;
    Subscription ticking = FrameLoop::On(Phase::Loading, [this] {
        for (const CompletionSource<>& wait : std::exchange(waiting, {}))
            wait.TrySetResult();
    });
};

namespace {

Task<> ActivateScene(std::shared_ptr<SceneObject> root) {
    SceneKeeper& scenes = SceneKeeper::Instance();
    co_await scenes.NextLoadingPhase();
    if (root == scenes.active || !root->IsAlive())
        throw InvalidOperationError(fmt::format("The scene '{}' has been activated before.", root->name));
    SceneKeeper::Replace(scenes.active, root);
    Log::Guarded([&] { scenes.loaded.Emit(*root); });
}

} // namespace

Task<> SceneInstance::Activate() const {
    return ActivateScene(root);
}

SceneObject& Scenes::Active() {
    return *SceneKeeper::Instance().active;
}

SceneObject& Scenes::Persistent() {
    return *SceneKeeper::Instance().persistent;
}

std::array<SceneObject*, 2> Scenes::Roots() {
    return {&Active(), &Persistent()};
}

void Scenes::DontDestroyOnLoad(SceneObject& object) {
    object.SetParent(Persistent());
}

Task<SceneInstance> Scenes::Load(std::string name, Builder build, Activation activation) {
    co_await SceneKeeper::Instance().NextLoadingPhase();
    const auto root = SceneKeeper::NewRoot(std::move(name));
    build(*root);
    root->Validate();
    co_await root->Prepare();
    if (activation == Activation::OnLoad)
        co_await ActivateScene(root);
    co_return SceneInstance(root);
}

const Signal<SceneObject>& Scenes::Loaded() {
    return SceneKeeper::Instance().loaded;
}

void Scenes::UnloadAll() {
    SceneKeeper& scenes = SceneKeeper::Instance();
    SceneKeeper::Replace(scenes.active, SceneKeeper::NewRoot(""));
    SceneKeeper::Replace(scenes.persistent, SceneKeeper::NewRoot("Persistent"));
}

} // namespace Engine
