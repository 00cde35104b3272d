#pragma once

#include "engine/Skeleton/Skeleton.h"

namespace Testing {

/// Reads a skeleton that needs no sheet: each of its pictures is a square of one world unit around the origin.
std::shared_ptr<const Engine::SkeletonData> SkeletonFrom(std::string_view json);

/// The square that `SkeletonFrom` gives for an id.
Engine::Sprite SquareNamed(const std::string& id);

/// A small figure with round numbers; Puppet.cpp has them.
std::shared_ptr<const Engine::SkeletonData> Puppet();

/// The sprites that it shows, from back to front.
std::vector<Engine::Sprite> ShownBy(const Engine::Skeleton& skeleton);

} // namespace Testing
