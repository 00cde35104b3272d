/*
 * Compares the number of entering particles at each trigger signal with the highest seen so far,
 * and sounds the clip when that is beaten. Activation sets the record back to zero.
 */
#include "Infrastructure/Runtime/Particles/PlayAudioClipOnParticleTrigger.h"

namespace Assets::Vastrum::Infrastructure::Runtime::Particles {

void PlayAudioClipOnParticleTrigger::OnValidate() {
    if (!particles)
        particles = Owner().Find<Engine::ParticleSystem>();
}

Engine::Task<> PlayAudioClipOnParticleTrigger::OnActivate() {
    numberOfParticles = 0;
    Subscriptions().Add(particles->Triggered().Subscribe([this] { OnParticlesEntered(); }));
    return Engine::Task<>::Completed();
}

void PlayAudioClipOnParticleTrigger::OnParticlesEntered() {
    const std::size_t entering = particles->EnteringParticles().size();
    // Counts of 2, 5, 3, 5 and 6 sound at 2, 5 and 6.
    if (entering > numberOfParticles) {
        audioSource->PlayOneShot(audioClip);
        numberOfParticles = entering;
    }
}

} // namespace Assets::Vastrum::Infrastructure::Runtime::Particles
