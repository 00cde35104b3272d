#pragma once

#include "Infrastructure/Runtime/App/Variables/Variable.h"
#include "engine/Device/Application.h"
#include "engine/Scene/Component.h"

namespace Vastrum::Infrastructure::Variables {

/// A variable that is a component: it starts afresh with each instance of its scene.
template <class T>
class LocalVariable : public Component, public Variable<T> {
public:
    explicit LocalVariable(T initialValue = {}) : runtimeInitialValue(std::move(initialValue)) {}

    T runtimeInitialValue;

    /// Takes the other's place while an editor only previews.
    T editTimeInitialValue{};

    T InitialValue() const { return Application::Current().isPlaying ? runtimeInitialValue : editTimeInitialValue; }

private:
    T StartValue() const final { return InitialValue(); }
};

using LocalBoolVariable = LocalVariable<bool>;
using LocalFloatVariable = LocalVariable<float>;

} // namespace Vastrum::Infrastructure::Variables
