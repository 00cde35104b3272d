#pragma once

#include "engine/Base/Clock.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

/// A sound in an Ogg Vorbis file, or none. It is cheap to copy, and is decoded only when it is heard.
class AudioClip {
public:
    AudioClip() = default;

    /// The file assets/sound/NAME.ogg. One that is missing or malformed raises an `AssetError`.
    static AudioClip Load(std::string_view name);

    /// The same path always gives an equal clip.
    static AudioClip FromFile(const std::filesystem::path& file);

    /// At a pitch of 1. It is known without a sound card.
    Seconds Length() const { return facts ? facts->length : Seconds(0); }
    std::filesystem::path File() const { return facts ? facts->file : std::filesystem::path(); }

    explicit operator bool() const { return facts != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Facts {
        std::filesystem::path file;
        Seconds length;
    };

    std::shared_ptr<const Facts> facts;
};

} // namespace Engine
