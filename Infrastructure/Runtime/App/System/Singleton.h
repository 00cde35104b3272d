#pragma once

#include "core/Prelude.h"
#include "engine/Base/Names.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Scene/Scenes.h"

namespace Vastrum::Infrastructure {

/// The base of a component `T` whose one instance is made on first use and survives scene loads.
template <class T>
class Singleton : public Component {
public:
    /// A `T` that was put into a scene by hand is not the instance.
    static T& Instance() {
        Ref<T>& instance = ProcessWide<LazyInstance>().component;
        if (!instance)
            instance = Scenes::Persistent().AddChild(ShortTypeName(typeid(T)) + " (singleton)").template Add<T>();
        return *instance;
    }

private:
    friend T;

    Singleton() = default;

    struct LazyInstance {
        Ref<T> component;
    };
};

} // namespace Vastrum::Infrastructure
