#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Particles/ParticleSystem.h"

namespace Vastrum::Infrastructure::SkeletonExtensions {

/// Lets particle systems loop while it is active. It neither starts nor stops them.
class ParticlesLoopState : public Ondrel::Core::BaseComponent {
public:
    std::vector<Ref<ParticleSystem>> particles;

protected:
    Task<> OnActivate() override {
        SetLooping(true);
        co_return;
    }

    void OnDeactivate() override { SetLooping(false); }

private:
    void SetLooping(bool isOn) const {
        for (const Ref<ParticleSystem>& system : particles)
            if (system)
                system->loop = system->playOnAwake = isOn;
    }
};

} // namespace Vastrum::Infrastructure::SkeletonExtensions
