/*
 * Small helpers with which the field's builders put together the scene. Each adds a child or a
 * component, sets it up and returns a reference to it, so that calls can be nested and the caller
 * can adjust the result.
 */
#include "content/Field/World.h"

#include "Infrastructure/Runtime/SkeletonExtensions/Behaviours/SkeletonBoneFollower.h"

namespace Content::World {

SceneObject& Place(SceneObject& parent, std::string name, Vector2 position, float scale) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(Vector3{scale});
    return object;
}

SpriteRenderer& AddPicture(SceneObject& object, const std::string& id, int order) {
    return object.Add<SpriteRenderer>(Sprite::Load(id), order);
}

SpriteRenderer& AddProp(SceneObject& object, const std::string& id, Vector2 foot, int order) {
    SpriteRenderer& prop = AddPicture(object, "backdrops/props#" + id, order);
    // Turns a point in the picture, counted from its upper left corner, into a pivot in fractions
    // counted from the lower left. In a picture of 200 by 400, the foot (100, 280) gives (0.5,
    // 0.7) and so the pivot (0.5, 0.3).
    const Vector2 fromTopLeft = foot / prop.sprite.Size();
    prop.pivot = Vector2{fromTopLeft.x, 1 - fromTopLeft.y};
    return prop;
}

SkeletonAnimation& AddSkeleton(SceneObject& object, const std::string& name, int order) {
    auto& skeleton = object.Add<SkeletonAnimation>(SkeletonData::Load(name));
    skeleton.sortingOrder = order;
    return skeleton;
}

SceneObject& FollowBone(SkeletonAnimation& skeleton, const std::string& bone) {
    // The child is named after its bone, and callers keep its transform as a moving point, such as
    // the muzzle.
    SceneObject& object = skeleton.Owner().AddChild(bone);
    auto& follower = object.Add<Vastrum::Infrastructure::Scene::SkeletonBoneFollower>();
    follower.SkeletonRenderer = skeleton;
    follower.BoneName = bone;
    return object;
}

AudioSource& AddSound(SceneObject& object, const std::string& sound, Kit::Channel channel) {
    AudioSource& source = Kit::AddSoundSource(object, channel);
    source.clip = AudioClip::Load(sound);
    return source;
}

} // namespace Content::World
