/*
 * Renders the game's sound into memory frame by frame and measures it. The loopback is opened
 * before the recording is hooked to the layout phase, and the recording ends first.
 */
#include "tests/support/Audio/SoundCapture.h"

#include "engine/Async/FrameLoop.h"
#include "engine/Audio/AudioOutput.h"

#include <cmath>
#include <numeric>

namespace Testing {

using namespace Engine;

SoundCapture::SoundCapture()
    : output(AudioOutput::OpenLoopback()), recording(FrameLoop::On(Phase::Layout, [this] { RecordFrame(); })) {}

float SoundCapture::Loudness(std::span<const float> samples) {
    // Sums the squares: 0.6 and -0.8 give 1, and a root mean square of about 0.71.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / samples.size()));
}

void SoundCapture::RecordFrame() {
    const auto count = std::lround(Time::Delta(TimeMode::Unscaled).count() * AudioOutput::LoopbackSampleRate);
    samples.resize(samples.size() + count);
    AudioOutput::RenderLoopback(std::span(samples).last(count));
}

} // namespace Testing
