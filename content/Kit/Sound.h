#pragma once

#include "content/Kit/Theme.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/SceneObject.h"

// Sounds are named as in assets/sound.
namespace Content::Kit {

/// The groups of the mixer. The last four pass through `Sfx`, so the sound switch silences all but `Music`.
enum class Channel { Music, UI, Sfx, Environment, Emotions, Actions, FootSteps };

/// The one way to make a sound source, since one outside the mixer would not heed the switches.
AudioSource& AddSoundSource(SceneObject& object, Channel channel);

/// Plays an effect whenever the object is switched on.
void PlayOnEnable(SceneObject& object, const std::string& sound);

/// The loop that plays in this scene, and on into the next if that asks for the same.
void AddBackgroundMusic(SceneObject& root, const std::string& music);

/// Enters the mixer and the two players of the audio service in the catalogue.
void EnterSound();

} // namespace Content::Kit
