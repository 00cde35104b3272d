#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/Backend/Voice.h"
#include "engine/Base/Subscription.h"

#include <map>
#include <span>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine::Audio {

/// An OpenAL device with its voices. Only one may exist at a time.
class Device {
public:
    /// The open device, or null.
    static std::shared_ptr<Device>& Current();

    /// Null when there is none.
    static std::shared_ptr<Device> OpenSoundCard();
    static std::shared_ptr<Device> OpenLoopback(int sampleRate);

    /// Takes over a device and a context on it.
    Device(ALCdevice_struct* device, ALCcontext_struct* context);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// The device keeps the voice until it has ended. There is none if too many play, or the clip is damaged.
    std::weak_ptr<Voice> NewVoice(const AudioClip& clip, bool loops);

    /// For a loopback device only.
    void Render(std::span<float> samples);

private:
    const Buffer& Decoded(const AudioClip& clip);
    void TendVoices();

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::map<std::filesystem::path, Buffer> shortClips;
    std::vector<std::shared_ptr<Voice>> voices;
    Subscription tending;
};

} // namespace Engine::Audio
