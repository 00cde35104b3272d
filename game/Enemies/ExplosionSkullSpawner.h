#pragma once

#include "engine/Scene/Template.h"

/// Leaves a skull where its object stands, whenever it is enabled. The skull is not its child, and so outlives it.
class ExplosionSkullSpawner final : public Engine::Component {
public:
    Engine::Template skull;

private:
    void OnEnable() override { Engine::Instantiate(skull, GetTransform().Position()); }
};
