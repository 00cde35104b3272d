/*
 * Keeps an ordered list of skins and builds one combined skin from it after each change. The
 * skeleton's own skin enters the list at creation or at start; adding, removing and replacing then
 * edit the list and end in ApplyChanges. The list changes even if there is no skeleton to show it
 * on, so a later call can still apply it.
 */
#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkinableObject.h"

#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonAnimationExtensions.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"

namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions {

SkinableObject::SharedSkin SkinableObject::Skin() const {
    const Skeleton* skeleton = skeletonComponent ? skeletonComponent->Skeleton() : nullptr;
    return skeleton ? skeleton->CurrentSkin() : nullptr;
}

void SkinableObject::AddSkin(SharedSkin skin) {
    skins.push_back(std::move(skin));
    ApplyChanges();
}

void SkinableObject::RemoveSkin(const SharedSkin& skin) {
    EraseFirst(skin);
    ApplyChanges();
}

void SkinableObject::ReplaceSkin(const SharedSkin& oldSkin, SharedSkin newSkin) {
    // The new skin goes to the end, not into the old one's place: replacing b in a, b, c with d
    // gives a, c, d, so d covers the others. It is added even if the old one is not found.
    EraseFirst(oldSkin);
    AddSkin(std::move(newSkin));
}

void SkinableObject::ApplyChanges() const {
    if (!skeletonComponent || !skeletonComponent->Skeleton()) {
        Log::Error("Skeleton animation reference is null!");
        return;
    }
    // Starting from an empty skin each time is what lets a removed one disappear.
    const auto composed = std::make_shared<Engine::Skin>("runtime_composable_skin");
    for (const SharedSkin& skin : skins)
        if (skin)
            composed->Add(*skin);
    Infrastructure::SkeletonExtensions::ShowSkin(*skeletonComponent->Skeleton(), *skeletonComponent->AnimationState(),
                                                 composed);
}

void SkinableObject::OnCreated() {
    // The same test, reversed in OnStart, lets just one of the two hooks keep the skin, so it is
    // not listed twice.
    if (Application::Current().isEditor)
        KeepCurrentSkin();
}

void SkinableObject::OnStart() {
    if (!Application::Current().isEditor)
        KeepCurrentSkin();
}

void SkinableObject::KeepCurrentSkin() {
    if (SharedSkin current = Skin())
        skins.push_back(std::move(current));
}

void SkinableObject::EraseFirst(const SharedSkin& skin) {
    // Skins are compared by pointer, so a copy with equal contents does not match. Of duplicates,
    // one is erased per call.
    if (const auto found = std::ranges::find(skins, skin); found != skins.end())
        skins.erase(found);
}

} // namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions
