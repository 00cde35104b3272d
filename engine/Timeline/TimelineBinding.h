#pragma once

#include "engine/Scene/SceneObject.h"

#include <any>

namespace Engine {

/// What a track acts on: a scene object, a component, an asset, or nothing.
class TimelineBinding {
public:
    /// How to hold on to a `T`: weakly to what lives in a scene, and for good to an asset.
    template <class T>
    using Handle = std::conditional_t<std::derived_from<T, Object>, Ref<T>, std::shared_ptr<T>>;

    TimelineBinding() = default;
    TimelineBinding(std::derived_from<Object> auto& object) : object(object) {}

    template <class Asset>
        requires(!std::derived_from<Asset, Object>)
    TimelineBinding(std::shared_ptr<Asset> asset) : asset(std::move(asset)) {}

    /// The bound thing, if it is a `T`.
    template <class T>
    Handle<T> As() const {
        if constexpr (std::derived_from<T, Object>) {
            return dynamic_cast<T*>(object.Get());
        } else {
            const auto* found = std::any_cast<std::shared_ptr<T>>(&asset);
            return found ? *found : nullptr;
        }
    }

    /// The same, or else the bound scene object's component of that kind.
    template <class T>
    Handle<T> Find() const {
        if (const Ref<SceneObject> owner = As<SceneObject>()) {
            if constexpr (std::same_as<T, Transform>)
                return owner->GetTransform();
            else if constexpr (std::derived_from<T, Component>)
                return owner->Find<T>();
        }
        return As<T>();
    }

private:
    Ref<Object> object;
    std::any asset;
};

} // namespace Engine
