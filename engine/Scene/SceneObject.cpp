/*
 * Keeps the tree of scene objects, in which parents share ownership of their children and point
 * back from them with plain pointers. A change of parent or activity ends in a refresh, which
 * settles the flags of the subtree before components are called. Destruction waits for the
 * component runner, then switches the tree off, dooms it, detaches it and kills it, in that order.
 */
#include "engine/Scene/SceneObject.h"

#include "engine/Async/Combinators.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Scene/ComponentRunner.h"

#include <algorithm>

namespace Engine {
namespace {

// `ActiveComponents` searches again when this differs from the number it last saw, so changes to
// the tree must raise it.
std::uint64_t hierarchyVersion = 0;

Task<> DestroyLater(Ref<SceneObject> object, Seconds delay) {
    // The wait is tied to the object's own token, so destroying the object earlier cancels it.
    co_await Delay(delay, object->DestroyToken());
    Destroy(*object);
}

} // namespace

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // The transform is kept apart from `components` and doesn't pass through `Attach`, so it gets
    // its owner here.
    object->transform->owner = object.get();
    return object;
}

SceneObject::~SceneObject() {
    // Only a tree that never entered a scene gets here alive.
    if (IsAlive())
        KillTree();
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(isActive, value) != value)
        RefreshActivity();
}

void SceneObject::SetParent(SceneObject& newParent, Retain retain) {
    if (!IsAlive() || !newParent.IsAlive())
        throw MissingReferenceError(typeid(SceneObject));
    // The walk starts at the new parent itself, so it also catches an object given as its own
    // parent. A ring would leave the recursive walks without an end.
    for (const SceneObject* above = &newParent; above; above = above->parent)
        if (above == this)
            throw ArgumentError("An object cannot stand below itself.", "newParent");

    // Read before the move, as the world pose depends on the old parent.
    const Vector3 position = transform->Position();
    const Quaternion rotation = transform->Rotation();
    const Vector3 scale = transform->Scale();
    const auto self = Shared(*this);
    Detach();
    parent = &newParent;
    newParent.children.push_back(self);
    if (retain == Retain::WorldPose) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        // The local scale is what the new parent multiplies: a world scale of 6 under a parent
        // scaled by 2 becomes 3.
        transform->SetLocalScale(scale / newParent.transform->Scale());
    }
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string childName) {
    const auto child = Create(std::move(childName));
    child->SetParent(*this);
    return *child;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &SceneObject::name);
    return found == children.end() ? nullptr : found->get();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent)
        return;
    auto& siblings = parent->children;
    const auto self = Shared(*this);
    std::erase(siblings, self);
    // The index counts places without this object, and too great a one means last: among three
    // siblings, 5 becomes 2.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), self);
    // Searches give components in tree order, so a mere change of order outdates their results
    // too.
    ++hierarchyVersion;
}

void SceneObject::Validate() const {
    if (Application::Current().isEditor)
        for (Component* component : FindAllInChildren<Component>(Include::Inactive))
            Log::Guarded([&] { component->OnValidate(); });
}

Task<> SceneObject::Prepare() const {
    std::vector<Task<>> unfinished;
    // Tasks that have already succeeded are left out, while failed or cancelled ones are still
    // handed on.
    for (Component* component : FindAllInChildren<Component>(Include::Inactive))
        if (Task<> task = component->Prepare(); task.Status() != TaskStatus::Succeeded)
            unfinished.push_back(std::move(task));
    return WhenAll(std::move(unfinished));
}

std::uint64_t SceneObject::HierarchyVersion() {
    return hierarchyVersion;
}

void SceneObject::Visit(Include include, const std::function<void(const SceneObject&)>& visit) const {
    visit(*this);
    // Only children are tested, so the starting object is visited even when inactive, and an
    // inactive child can hide its whole subtree.
    for (const auto& child : children)
        if (child->isActive || include == Include::Inactive)
            child->Visit(include, visit);
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    if (!IsAlive())
        throw MissingReferenceError(typeid(SceneObject));
    ++hierarchyVersion;
    // The owner and the list entry must be in place before the sync, which may call `OnCreated`
    // and `OnEnable` at once.
    component->owner = this;
    components.push_back(component);
    component->SyncRunning();
}

// The parent's list may hold the last share in this object, so the callers here take one of their
// own first.
void SceneObject::Detach() {
    if (SceneObject* oldParent = std::exchange(parent, nullptr))
        std::erase_if(oldParent->children, [this](const auto& child) { return child.get() == this; });
}

void SceneObject::RefreshActivity() {
    // Callbacks may change the tree, so all flags are settled first and each component then looks at them afresh.
    ++hierarchyVersion;
    // These are shares, so a component that a callback lets go of still lives until both loops are
    // done.
    std::vector<std::shared_ptr<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected)
        component->EnsureCreated();
    for (const auto& component : affected)
        component->SyncRunning();
}

void SceneObject::SpreadActivity(std::vector<std::shared_ptr<Component>>& affected) {
    // Without a parent, only a scene root is active; a tree outside any scene stays inactive
    // whatever its own flags say.
    const bool isActiveNow = isActive && !isBeingDestroyed && (parent ? parent->isActiveInHierarchy : isSceneRoot);
    // If nothing changes here, the children inherit what they had before, so the walk can stop.
    if (std::exchange(isActiveInHierarchy, isActiveNow) == isActiveNow)
        return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void SceneObject::DestroyNow() {
    const auto self = Shared(*this);
    // Set before the refresh, which thereby finds the tree inactive and disables its components
    // before their `OnDestroy`.
    isBeingDestroyed = true;
    RefreshActivity();
    DoomTree();
    Detach();
    // Handles turn null only here, so the callbacks before could still reach the tree.
    KillTree();
    ++hierarchyVersion;
}

void SceneObject::DoomTree() {
    isBeingDestroyed = true;
    Doom();
    transform->Doom();
    // Walks a copy, since an `OnDestroy` may change the list.
    for (const auto& component : std::vector(components)) {
        component->Doom();
        if (component->isCreated)
            Log::Guarded([&] { component->OnDestroy(); });
    }
    for (const auto& child : std::vector(children))
        child->DoomTree();
}

void SceneObject::KillTree() {
    MarkDead();
    parent = nullptr;
    for (const auto& child : std::exchange(children, {}))
        child->KillTree();
    // The transform joins the list so that it too is marked dead and loses its owner.
    components.push_back(transform);
    for (const auto& component : std::exchange(components, {})) {
        component->MarkDead();
        component->owner = nullptr;
    }
}

void Destroy(SceneObject& object) {
    ComponentRunner::Instance().DestroyAtEndOfFrame(object);
}

void Destroy(SceneObject& object, Seconds delay) {
    DestroyLater(object, delay).Forget();
}

} // namespace Engine
