#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Particles/ParticleSystem.h"

namespace Assets::Vastrum::Infrastructure::Runtime::Particles {

/// Plays a sound whenever more particles enter a trigger at once than ever since its activation.
class PlayAudioClipOnParticleTrigger : public Ondrel::Core::ReactiveBaseComponent {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::AudioClip audioClip;

    /// An editor fills it with the particle system on the same object.
    Engine::Ref<Engine::ParticleSystem> particles;

private:
    void OnValidate() override;
    Engine::Task<> OnActivate() override;
    void OnParticlesEntered();

    std::size_t numberOfParticles = 0;
};

} // namespace Assets::Vastrum::Infrastructure::Runtime::Particles
