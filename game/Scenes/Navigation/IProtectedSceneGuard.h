#pragma once

#include "core/Prelude.h"
#include "engine/Async/Task.h"

#include <string>

namespace Vastrum::Infrastructure::App::Scenes {

/// Stands before a place that not everyone may enter. Whoever creates a guard's object also removes it.
class IProtectedSceneGuard {
public:
    virtual ~IProtectedSceneGuard() = default;

    /// Whether the player may pass. The context names the place.
    virtual Task<bool> ChallengeUser(std::string context) = 0;
};

} // namespace Vastrum::Infrastructure::App::Scenes
