#pragma once

#include "engine/Audio/Backend/Decoder.h"

#include <deque>
#include <optional>

namespace Engine::Audio {

/// Decoded samples, held by the current device.
class Buffer {
public:
    Buffer(const std::vector<std::int16_t>& samples, const Decoder& format);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

/// One sound that the current device is mixing. It starts with the first `Steer`.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool isHeld = true;

        bool operator==(const Controls&) const = default;
    };

    /// Plays a sound that is decoded whole.
    Voice(const Buffer& whole, bool loops);

    /// Decodes as it plays, a little ahead.
    Voice(Decoder stream, bool loops);

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Steer(const Controls& wanted);
    void Stop();

    /// Keeps a stream supplied. It is called once a frame.
    void Feed();

    bool HasEnded() const;

private:
    Voice();

    void QueuePiece();
    int Query(int property) const;

    unsigned id = 0;
    Controls controls;
    std::optional<Decoder> stream;
    std::deque<Buffer> queue;
    bool streamLoops = false;
};

} // namespace Engine::Audio
