#pragma once

#include "content/Kit/Sound.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Skeleton/Components/SkeletonAnimation.h"

/// What the builders of the field share. Lengths are in world units, from between the keeper's feet.
namespace Content::World {

/// Sorting orders, from back to front.
namespace Order {

inline constexpr int Sky = -50;
inline constexpr int Clouds = -40;
inline constexpr int Land = -30;
inline constexpr int Props = -20;

/// Every grumkin is given a higher order than the last, so there is ample room above this.
inline constexpr int Grumkins = 0;
inline constexpr int BurrowFront = 10'000;
inline constexpr int Keeper = 10'010;
inline constexpr int Effects = 10'020;

} // namespace Order

/// A backdrop's size, and how far above its lower edge feet stand.
inline constexpr Vector2 BackdropSize{25.6f, 10.8f};
inline constexpr float PathHeight = 3.45f;

SceneObject& Place(SceneObject& parent, std::string name, Vector2 position = {}, float scale = 1);

/// A picture of docs/art.md, centred on the object.
SpriteRenderer& AddPicture(SceneObject& object, const std::string& id, int order);

/// The same, standing with that point of its frame, measured as docs/art.md does, on the object.
SpriteRenderer& AddProp(SceneObject& object, const std::string& id, Vector2 foot, int order);

SkeletonAnimation& AddSkeleton(SceneObject& object, const std::string& name, int order);

/// A new child of the skeleton that keeps to one of its bones.
SceneObject& FollowBone(SkeletonAnimation& skeleton, const std::string& bone);

/// A source with one of assets/sound as its clip.
AudioSource& AddSound(SceneObject& object, const std::string& sound, Kit::Channel channel = Kit::Channel::Actions);

} // namespace Content::World
