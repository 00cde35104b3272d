/*
 * Keeps a tree of volume groups in a map by parameter name; sources and child groups share the
 * same objects, so a level set through a parameter shows in their next `Gain`.
 */
#include "engine/Audio/AudioMixer.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {
namespace {

std::string ParameterOf(const std::string& group) {
    return group + ".Volume";
}

} // namespace

float AudioMixerGroup::Gain() const {
    constexpr float DecibelsPerDecade = 20;
    const float own = decibels > SilentDecibels ? std::pow(10.0f, decibels / DecibelsPerDecade) : 0;
    // Factors multiply where decibels add: a group at -20 under a parent at -20 gives 0.1 * 0.1 =
    // 0.01.
    return parent ? own * parent->Gain() : own;
}

AudioMixer& AudioMixer::AddGroup(const std::string& name, float decibels, const std::string& parent) {
    // The parent must have been added before, as an unknown name throws here.
    const AudioMixerGroup group{decibels, parent.empty() ? nullptr : Group(parent)};
    groupsByParameter[ParameterOf(name)] = std::make_shared<AudioMixerGroup>(group);
    return *this;
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::Group(const std::string& name) const {
    return Exposing(ParameterOf(name));
}

const std::shared_ptr<AudioMixerGroup>& AudioMixer::Exposing(const std::string& parameter) const {
    const auto found = groupsByParameter.find(parameter);
    if (found == groupsByParameter.end())
        throw KeyNotFoundError(fmt::format("No group of the mixer exposes \"{}\".", parameter));
    return found->second;
}

} // namespace Engine
