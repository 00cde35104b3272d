/*
 * Makes clips from sound files and keeps them in a process-wide map by path, so that repeated
 * loads share the same facts.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Audio/Backend/Decoder.h"
#include "engine/Base/Files.h"
#include "engine/Base/ProcessWide.h"

#include <fmt/core.h>

#include <map>

namespace Engine {

AudioClip AudioClip::Load(std::string_view name) {
    return FromFile(Files::Shipped(fmt::format("assets/sound/{}.ogg", name)));
}

AudioClip AudioClip::FromFile(const std::filesystem::path& file) {
    AudioClip& clip = ProcessWide<std::map<std::filesystem::path, AudioClip>>()[file];
    // If the decoder throws, the map keeps an empty clip, and the next call tries again.
    if (!clip)
        clip.facts = std::make_shared<const Facts>(Facts{file, Audio::Decoder(file).Length()});
    return clip;
}

} // namespace Engine
