#pragma once

#include "engine/Scene/Component.h"
#include "game/Scenes/Navigation/AssetReferenceScene.h"

namespace Ondrel::MirrowfenGame {

/// Names the scenes that code, rather than a button, goes to.
class SceneRegistry final : public Component {
public:
    /// The home scene.
    AssetReferenceScene startPlaying;
};

} // namespace Ondrel::MirrowfenGame
