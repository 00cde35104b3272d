#pragma once

#include "engine/Base/Subscription.h"

#include <span>

/// Where sound goes. While nothing is open, sources play on unheard. Opening one output closes the one before.
namespace Engine::AudioOutput {

/// Plays on the sound card while the subscription lasts. Without a card it logs one line, and the game is silent.
Subscription OpenSoundCard();

inline constexpr int LoopbackSampleRate = 44100;

/// Mixes for `RenderLoopback` instead of a card while the subscription lasts.
Subscription OpenLoopback();

/// Fills `samples` with the next samples of the mix, in mono.
void RenderLoopback(std::span<float> samples);

/// The global pause, which holds every source where it is, but for those that ignore it.
bool IsPaused();
void SetPaused(bool isPaused);

} // namespace Engine::AudioOutput
