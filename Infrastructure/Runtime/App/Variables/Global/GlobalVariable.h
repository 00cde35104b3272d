#pragma once

#include "Infrastructure/Runtime/App/Variables/Variable.h"
#include "engine/Base/Clock.h"
#include "engine/Base/Errors.h"
#include "engine/Base/Geometry.h"

#include <memory>
#include <string>

namespace Vastrum::Infrastructure::Variables {

/// A variable that is an asset: entered in the catalogue and held by `std::shared_ptr`, it outlasts every scene.
template <class T>
class GlobalVariable : public Variable<T> {
public:
    explicit GlobalVariable(T initialValue = {}) : InitialValue(std::move(initialValue)) {}

    T InitialValue;

private:
    T StartValue() const final { return InitialValue; }
};

/// The variable that a field holds. A field that was left empty raises the error that an empty `Ref` does.
template <class T>
GlobalVariable<T>& Required(const std::shared_ptr<GlobalVariable<T>>& variable) {
    return variable ? *variable : throw MissingReferenceError(typeid(GlobalVariable<T>));
}

using GlobalBoolVariable = GlobalVariable<bool>;
using GlobalFloatVariable = GlobalVariable<float>;
using GlobalIntegerVariable = GlobalVariable<int>;
using GlobalStringVariable = GlobalVariable<std::string>;
using GlobalVectorVariable = GlobalVariable<Vector3>;
using GlobalDateTimeVariable = GlobalVariable<DateTime>;

} // namespace Vastrum::Infrastructure::Variables
