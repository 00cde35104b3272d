#pragma once

#include "core/Components/BaseComponent.h"
#include "engine/Scene/SceneObject.h"

#include <variant>

namespace Vastrum::Zephrane::Scenes::LoadingProgress {

/// Shows one of several pictures on every activation: a random one, unless it or the cover before it says otherwise.
class LoadingScreen final : public Ondrel::Core::ReactiveBaseComponent {
public:
    struct SavedIndex {
        int value = 0;

        bool operator==(const SavedIndex&) const = default;
        std::string ToString() const;
    };

    struct UnsavedIndex {};

    /// Carries a `StateMachine`, whose states are the pictures.
    Ref<SceneObject> imagesContainer;

    /// Shows the picture that any cover showed last.
    bool repeatLastShownImage = false;

    /// Has the next cover show the same picture as this one.
    bool preserveShownImageIndex = false;

private:
    Task<> OnActivate() override;
    int ChooseIndex(int count) const;

    static inline int lastShownIndex = 0;

    /// What the last cover left for the next.
    static inline std::variant<UnsavedIndex, SavedIndex> index;
};

} // namespace Vastrum::Zephrane::Scenes::LoadingProgress
