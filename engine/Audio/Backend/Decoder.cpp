/*
 * Wraps a vorbisfile handle and hands out 16-bit samples in pieces. The constructor rejects what
 * cannot be played, `Read` moves on through the file until it returns nothing, and `Rewind` makes
 * it start over.
 */
#include "engine/Audio/Backend/Decoder.h"

#include "engine/Base/Errors.h"

#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>

namespace Engine::Audio {

// The braces zero the struct, which matters because the deleter runs `ov_clear` on it even when
// the file could not be opened.
Decoder::Decoder(const std::filesystem::path& file) : file(file), vorbis(new OggVorbis_File{}) {
    if (ov_fopen(file.c_str(), vorbis.get()) != 0)
        throw AssetError(file.string(), "", exists(file) ? "not an Ogg Vorbis file" : "there is no such file");
    if (Channels() > 2)
        throw AssetError(file.string(), "", "a sound must be mono or stereo");
}

int Decoder::Channels() const {
    return ov_info(vorbis.get(), 0)->channels;
}

int Decoder::SampleRate() const {
    return static_cast<int>(ov_info(vorbis.get(), 0)->rate);
}

Seconds Decoder::Length() const {
    return Seconds(ov_time_total(vorbis.get(), -1));
}

std::vector<std::int16_t> Decoder::Read(Seconds duration) {
    constexpr int SampleBytes = sizeof(std::int16_t);
    constexpr bool IsBigEndian = std::endian::native == std::endian::big;
    constexpr bool IsSigned = true;
    // The count is cut to whole frames before it is multiplied by the channels, so a piece never
    // splits a stereo pair: 125 ms at 44100 Hz is 5512 frames, or 11024 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(duration.count() * SampleRate()) * Channels());
    std::size_t count = 0;
    while (count < samples.size()) {
        // One call may return far less than was asked for, so the loop goes on until the piece is
        // full or the file ends.
        const long bytes = ov_read(vorbis.get(), reinterpret_cast<char*>(&samples[count]),
                                   static_cast<int>(samples.size() - count) * SampleBytes, IsBigEndian, SampleBytes,
                                   IsSigned, nullptr);
        if (bytes < 0)
            throw AssetError(file.string(), fmt::format("{:.2f} s", ov_time_tell(vorbis.get())), "damaged sound");
        if (bytes == 0)
            break;
        count += bytes / SampleBytes;
    }
    // The last piece is cut to what was read, and past the end it is empty, which is how a caller
    // notices the end.
    samples.resize(count);
    return samples;
}

void Decoder::Rewind() {
    ov_raw_seek(vorbis.get(), 0);
}

void Decoder::Close::operator()(OggVorbis_File* vorbis) const {
    ov_clear(vorbis);
    delete vorbis;
}

} // namespace Engine::Audio
