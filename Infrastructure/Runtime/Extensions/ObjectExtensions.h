#pragma once

#include "core/Prelude.h"
#include "core/System/Extensions/EnumerableExtensions.h"
#include "engine/Scene/Object.h"

namespace Vastrum::Infrastructure::Extensions {

namespace ObjectExtensions {

/// Reads a lazy field, and runs the initialiser first if the field is null. A plain value is never null.
decltype(auto) GetField(auto fieldAccessor, auto initializationAction) {
    if (Ondrel::Core::EnumerableExtensions::Detail::IsNull(fieldAccessor()))
        initializationAction();
    return fieldAccessor();
}

} // namespace ObjectExtensions

namespace EngineObjectExteions {

/// Null in the place of an object that has been destroyed. It must still be in memory; a `Ref` needs no such care.
template <std::derived_from<Object> T>
T* Checked(T* objectToCheck) {
    return objectToCheck && objectToCheck->IsAlive() ? objectToCheck : nullptr;
}

} // namespace EngineObjectExteions
} // namespace Vastrum::Infrastructure::Extensions
