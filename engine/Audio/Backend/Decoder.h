#pragma once

#include "engine/Base/Clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace Engine::Audio {

/// Reads an Ogg Vorbis file, mono or stereo, piece by piece. A bad file raises an `AssetError`.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file);

    int Channels() const;
    int SampleRate() const;
    Seconds Length() const;

    /// The next samples of up to `duration`, channels interleaved; none at the end.
    std::vector<std::int16_t> Read(Seconds duration);

    void Rewind();

private:
    struct Close {
        void operator()(OggVorbis_File* vorbis) const;
    };

    std::filesystem::path file;
    std::unique_ptr<OggVorbis_File, Close> vorbis;
};

} // namespace Engine::Audio
