/*
 * Plays one sound on an OpenAL source, either from a shared buffer or from a stream decoded into a
 * queue of short pieces. `Steer` passes on gain and pitch and starts or pauses the source, while
 * `Feed` swaps played pieces for new ones. A voice has ended once it has no stream left and its
 * source has stopped.
 */
#include "engine/Audio/Backend/Voice.h"

#include "engine/Base/Log.h"

#include <AL/al.h>

#include <utility>

namespace Engine::Audio {
namespace {

// A piece decodes in under a millisecond, and a full queue outlasts the longest frame of a scene change.
constexpr Seconds PieceLength = 125ms;
// At normal pitch, 12 pieces of 125 ms hold 1.5 s of sound.
constexpr std::size_t QueueLength = 12;
// This limits the decoding done in one frame; an empty queue is full again after four feeds if
// nothing is played meanwhile.
constexpr int PiecesPerFeed = 3;

} // namespace

Buffer::Buffer(const std::vector<std::int16_t>& samples, const Decoder& format) {
    alGenBuffers(1, &id);
    alBufferData(id, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), format.SampleRate());
}

Buffer::~Buffer() {
    alDeleteBuffers(1, &id);
}

Voice::Voice() {
    alGenSources(1, &id);
}

Voice::Voice(const Buffer& whole, bool loops) : Voice() {
    alSourcei(id, AL_BUFFER, static_cast<ALint>(whole.Id()));
    alSourcei(id, AL_LOOPING, loops);
}

Voice::Voice(Decoder stream, bool loops) : Voice() {
    this->stream = std::move(stream);
    streamLoops = loops;
    // The first pieces are queued before `Steer` can start the source, which would otherwise have
    // nothing to play.
    Feed();
}

Voice::~Voice() {
    // The source goes before the members are destroyed, which frees the queued buffers to be
    // deleted.
    alDeleteSources(1, &id);
}

void Voice::Steer(const Controls& wanted) {
    // An ended voice is left alone, since `alSourcePlay` would start a finished sound again.
    if (wanted == controls || HasEnded())
        return;
    alSourcef(id, AL_GAIN, wanted.gain);
    alSourcef(id, AL_PITCH, wanted.pitch);
    // Only a change of `isHeld` may reach the calls below, because playing a source that already
    // plays restarts it.
    if (std::exchange(controls, wanted).isHeld == wanted.isHeld)
        return;
    if (wanted.isHeld)
        alSourcePause(id);
    else
        alSourcePlay(id);
}

void Voice::Stop() {
    stream.reset();
    // A source that never started would not count as stopped.
    alSourcef(id, AL_GAIN, 0);
    if (Query(AL_SOURCE_STATE) == AL_INITIAL)
        alSourcePlay(id);
    alSourceStop(id);
}

void Voice::Feed() {
    if (!stream)
        return;
    // A source that used up its queue stops by itself, for instance after a long frame, and has to
    // be started again once it has new pieces.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(id, 1, &piece);
        // OpenAL returns pieces in the order they were queued, so the front of `queue` is the one
        // just released and may now be deleted.
        queue.pop_front();
    }
    for (int i = 0; i < PiecesPerFeed && stream && queue.size() < QueueLength; ++i)
        QueuePiece();
    if (ranDry && controls.isHeld)
        alSourceRewind(id);
    else if (ranDry)
        alSourcePlay(id);
}

bool Voice::HasEnded() const {
    return !stream && Query(AL_SOURCE_STATE) == AL_STOPPED;
}

/// A damaged stream is logged, and ends there.
void Voice::QueuePiece() {
    std::vector<std::int16_t> samples;
    Log::Guarded([&] {
        samples = stream->Read(PieceLength);
        // An empty read means the end, so a loop goes back and reads again. If that is empty too,
        // the stream ends instead of trying forever.
        if (samples.empty() && streamLoops) {
            stream->Rewind();
            samples = stream->Read(PieceLength);
        }
    });
    if (samples.empty()) {
        stream.reset();
        return;
    }
    const ALuint piece = queue.emplace_back(samples, *stream).Id();
    alSourceQueueBuffers(id, 1, &piece);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(id, property, &value);
    return value;
}

} // namespace Engine::Audio
