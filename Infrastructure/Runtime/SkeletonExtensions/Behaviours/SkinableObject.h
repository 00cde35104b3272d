#pragma once

#include "Infrastructure/Runtime/SkeletonExtensions/SkeletonComponent.h"

namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions {

/// Dresses a skeleton in several skins at once, beginning with the one it starts in. A later skin covers an earlier.
class SkinableObject : public Component {
public:
    using SharedSkin = std::shared_ptr<const Engine::Skin>;

    Ref<SkeletonComponent> skeletonComponent;

    /// The skeleton's current skin, if there is a skeleton.
    SharedSkin Skin() const;

    void AddSkin(SharedSkin skin);
    void RemoveSkin(const SharedSkin& skin);
    void ReplaceSkin(const SharedSkin& oldSkin, SharedSkin newSkin);

    /// Composes the skins into a new one, and shows it.
    void ApplyChanges() const;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void KeepCurrentSkin();
    void EraseFirst(const SharedSkin& skin);

    std::vector<SharedSkin> skins;
};

} // namespace Vastrum::Infrastructure::Runtime::SkeletonExtensions
