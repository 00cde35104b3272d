/*
 * Ties an object and a bone together by position. The handlers subscribed in OnEnable do the work
 * whenever the skeleton signals, until disabling disposes of them. While no bone is found, neither
 * direction moves anything.
 */
#include "engine/Skeleton/Components/BoneHandle.h"

#include "engine/Base/Log.h"

namespace Engine {

void BoneHandle::OnEnable() {
    FindBone();
    // An index holds only for the data in which it was looked up, so a rebuild calls for a new
    // search.
    listening.Add(skeleton->Rebuilt().Subscribe([this] { FindBone(); }));
    if (mode == Mode::Override) {
        listening.Add(skeleton->UpdateWorld().Subscribe([this] { Override(); }));
    } else {
        listening.Add(skeleton->UpdateComplete().Subscribe([this] { Follow(); }));
        Follow();
    }
}

void BoneHandle::FindBone() {
    const SkeletonData& data = skeleton->GetSkeleton().Data();
    bone = data.FindBone(boneName);
    if (!bone)
        Log::Error("The skeleton of {} has no bone \"{}\".", data.sheet, boneName);
}

void BoneHandle::Follow() const {
    if (!bone)
        return;
    const Vector2 point = skeleton->GetTransform().LocalToWorld().Point(skeleton->GetSkeleton().World(*bone).origin);
    GetTransform().SetPosition({point, GetTransform().Position().z});
}

void BoneHandle::Override() const {
    if (!bone || overrideWeight <= 0)
        return;
    Skeleton& posed = skeleton->GetSkeleton();
    const Affine parentToWorld = skeleton->GetTransform().LocalToWorld() * posed.ParentWorld(*bone);
    const Vector2 wanted = parentToWorld.Inverse().Point(GetTransform().Position());
    Vector2& translation = posed.pose.bones[*bone].translation;
    // The translation is an offset from the bone's position in the data: with position 10, wanted
    // 14, translation 0 and weight 0.5 it becomes 2, which puts the bone at 12.
    translation = Lerp(translation, wanted - posed.Data().bones[*bone].position, overrideWeight);
    posed.UpdateWorldTransforms();
}

} // namespace Engine
