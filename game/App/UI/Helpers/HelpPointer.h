#pragma once

#include "engine/Scene/SceneObject.h"

/// Shows its first child until the player first touches the screen. The Q key brings it back.
class HelpPointer final : public Engine::Component {
    void OnCreated() override;
    void OnUpdate() override;
    void SetPlayerHasClicked(bool playerHasClicked) const { content->SetActive(!playerHasClicked); }

    Engine::Ref<Engine::SceneObject> content;
};
