#pragma once

#include "core/Prelude.h"
#include "engine/Assets/Catalogue.h"

namespace Ondrel {

/// Names a scene of the catalogue. A default one names none.
struct AssetReferenceScene : AssetReference {
    AssetReferenceScene() = default;
    explicit AssetReferenceScene(std::string_view key) : AssetReference{std::string(key)} {}
};

} // namespace Ondrel
