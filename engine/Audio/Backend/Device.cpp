/*
 * Owns an OpenAL device, its context, the voices being mixed and a cache of short decoded clips.
 * `NewVoice` adds voices, and a callback in the cleanup phase of the frame loop feeds them and
 * drops those that have ended. Voices and buffers work on whichever context is current, which is
 * why there can be only one device and why it must outlive them.
 */
#include "engine/Audio/Backend/Device.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Base/Errors.h"
#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Base/ScopeExit.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace Engine::Audio {
namespace {

/// Longer clips are streamed.
constexpr Seconds LongestShortClip = 3s;
constexpr std::size_t MaxVoices = 64;

/// Each sound system that is tried and found missing complains on the standard error stream, at length.
ALCdevice* OpenCardQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // This runs after the device has been opened, and also if that throws, so the error stream is
    // silenced for that one call only.
    const ScopeExit restore([&] {
        dup2(errors, STDERR_FILENO);
        close(errors);
        close(nowhere);
    });
    dup2(nowhere, STDERR_FILENO);
    return alcOpenDevice(nullptr);
}

// Takes over `device`: it ends up in the result, or is closed here if no context can be made.
std::shared_ptr<Device> WithContext(ALCdevice* device, const ALCint* attributes) {
    if (!device)
        return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::make_shared<Device>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

} // namespace

std::shared_ptr<Device>& Device::Current() {
    return ProcessWide<std::shared_ptr<Device>>();
}

std::shared_ptr<Device> Device::OpenSoundCard() {
    // Nothing here has a place in space, and filtering for headphones would only colour the music.
    const std::array attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return WithContext(OpenCardQuietly(), attributes.data());
}

std::shared_ptr<Device> Device::OpenLoopback(int sampleRate) {
    // Mono floats make one frame one float, so `Render` can pass the size of its span as the
    // number of frames.
    const std::array attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    auto opened = WithContext(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    return opened ? opened : throw NotSupportedError("OpenAL has no loopback device.");
}

// The callback holds a bare `this`, so its subscription is a member and ends with the device.
Device::Device(ALCdevice* device, ALCcontext* context)
    : device(device), context(context), tending(FrameLoop::On(Phase::Cleanup, [this] { TendVoices(); })) {
    alcMakeContextCurrent(context);
}

Device::~Device() {
    // The order matters. OpenAL does not delete a buffer that a source still uses, so voices go
    // before the short clips, and both need the context to be current while they are deleted.
    voices.clear();
    shortClips.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::weak_ptr<Voice> Device::NewVoice(const AudioClip& clip, bool loops) {
    std::weak_ptr<Voice> voice;
    // With 64 voices playing, or after an error in the guarded part, the result stays empty and
    // the caller carries on without sound.
    if (voices.size() < MaxVoices) {
        Log::Guarded([&] {
            const bool isShort = clip.Length() <= LongestShortClip;
            voice = voices.emplace_back(isShort ? std::make_shared<Voice>(Decoded(clip), loops)
                                                : std::make_shared<Voice>(Decoder(clip.File()), loops));
        });
    }
    return voice;
}

void Device::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

const Buffer& Device::Decoded(const AudioClip& clip) {
    if (const auto found = shortClips.find(clip.File()); found != shortClips.end())
        return found->second;
    Decoder decoder(clip.File());
    // The clip is no longer than the limit, so this one read gets all of it. The buffer stays in
    // the map until the device closes, and voices can share it because map entries do not move.
    return shortClips.try_emplace(clip.File(), decoder.Read(LongestShortClip), decoder).first->second;
}

void Device::TendVoices() {
    // Feeding comes first, so that `HasEnded` already sees a stream that has just run out.
    for (const auto& voice : voices)
        voice->Feed();
    std::erase_if(voices, [](const auto& voice) { return voice->HasEnded(); });
}

} // namespace Engine::Audio
