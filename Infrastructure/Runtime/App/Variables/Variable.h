#pragma once

#include "Infrastructure/Runtime/Extensions/ObjectExtensions.h"
#include "engine/Reactive/ReactiveProperty.h"

#include <optional>

namespace Vastrum::Infrastructure::Variables {

/// A reactive value that objects share without knowing each other. It takes its initial value when it is first used.
template <class T>
class Variable {
public:
    virtual ~Variable() = default;

    ReactiveProperty<T>& Property() {
        const auto field = [this]() -> auto& { return property; };
        return *Extensions::ObjectExtensions::GetField(field, [this] { Initialize(); });
    }

    const T& Value() { return Property().Value(); }
    void SetValue(T value) { Property().SetValue(std::move(value)); }
    static constexpr bool HasValue() { return true; }

    /// Calls back with the current value at once, and then with every change.
    Subscription Subscribe(std::function<void(const T&)> onNext) { return Property().Subscribe(std::move(onNext)); }

    /// Goes back to the initial value.
    void Reset() { SetValue(StartValue()); }

protected:
    virtual void Initialize() { property.emplace(StartValue()); }

private:
    virtual T StartValue() const = 0;

    std::optional<ReactiveProperty<T>> property;
};

} // namespace Vastrum::Infrastructure::Variables
