/*
 * Opens and closes the one current device on behalf of subscriptions, and keeps the global pause
 * flag that sources read.
 */
#include "engine/Audio/AudioOutput.h"

#include "engine/Audio/Backend/Device.h"
#include "engine/Base/Log.h"
#include "engine/Base/ProcessWide.h"

namespace Engine::AudioOutput {
namespace {

struct GlobalPause {
    bool isOn = false;
};

Subscription CloseLater() {
    // The weak pointer ties the subscription to its own device: if another output has replaced it
    // by then, ending the old subscription leaves the new one open.
    return Subscription([opened = std::weak_ptr(Audio::Device::Current())] {
        if (!opened.expired())
            Audio::Device::Current().reset();
    });
}

} // namespace

Subscription OpenSoundCard() {
    // The old device must go first, because its destructor clears the current OpenAL context and
    // would otherwise unset the new one.
    Audio::Device::Current().reset();
    Audio::Device::Current() = Audio::Device::OpenSoundCard();
    if (!Audio::Device::Current())
        Log::Warning("There is no sound card, so the game is silent.");
    return CloseLater();
}

Subscription OpenLoopback() {
    Audio::Device::Current().reset();
    Audio::Device::Current() = Audio::Device::OpenLoopback(LoopbackSampleRate);
    return CloseLater();
}

void RenderLoopback(std::span<float> samples) {
    if (const auto& device = Audio::Device::Current())
        device->Render(samples);
}

bool IsPaused() {
    return ProcessWide<GlobalPause>().isOn;
}

void SetPaused(bool isPaused) {
    ProcessWide<GlobalPause>().isOn = isPaused;
}

} // namespace Engine::AudioOutput
