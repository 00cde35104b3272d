#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// A volume that several sources share.
struct AudioMixerGroup {
    /// At and below this level nothing at all is heard.
    static constexpr float SilentDecibels = -80;

    /// The factor for the samples, with that of the groups above.
    float Gain() const;

    float decibels = 0;
    std::shared_ptr<const AudioMixerGroup> parent;
};

/// A tree of groups. The group "Music" exposes its level, in decibels, as the parameter "Music.Volume".
///
/// A group or a parameter that the mixer does not have raises a `KeyNotFoundError`.
class AudioMixer {
public:
    /// Its sound passes through the group `parent`, if one is named.
    AudioMixer& AddGroup(const std::string& name, float decibels = 0, const std::string& parent = {});

    std::shared_ptr<const AudioMixerGroup> Group(const std::string& name) const;

    float Parameter(const std::string& name) const { return Exposing(name)->decibels; }
    void SetParameter(const std::string& name, float decibels) { Exposing(name)->decibels = decibels; }

private:
    const std::shared_ptr<AudioMixerGroup>& Exposing(const std::string& parameter) const;

    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groupsByParameter;
};

} // namespace Engine
