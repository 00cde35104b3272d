#pragma once

#include "core/Prelude.h"
#include "engine/Async/CompletionSource.h"
#include "engine/Scene/Component.h"

namespace Vastrum::Zephrane::App::Levels {

/// Stands for work that should be done before its scene is revealed.
class SceneInitializationTaskRunner final : public Component {
public:
    Task<> InitializationTask() const { return completion.GetTask(); }

    /// A second call changes nothing.
    void SetTaskAsCompleted() { completion.TrySetResult(); }

private:
    CompletionSource<> completion;
};

} // namespace Vastrum::Zephrane::App::Levels
