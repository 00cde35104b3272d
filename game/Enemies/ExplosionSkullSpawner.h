#pragma once

#include "engine/Scene/Template.h"

/// Leaves a skull where its object stands, whenever it is enabled. The skull is not its child, and so outlives it.
class ExplosionSkullSpawner final : public Engine::Component {
public:
    Engine::Template skull;

    Engine::Task<> Prepare() override { return skull.Prototype().Prepare(); }

private:
    void OnEnable() override { Engine::Instantiate(skull, GetTransform().Position()); }
};
