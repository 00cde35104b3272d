#pragma once

#include "engine/Base/Files.h"

#include <memory>
#include <string>

namespace Engine {

/// A shipped file as text, for the catalogue.
struct TextAsset {
    std::string text;

    static std::shared_ptr<TextAsset> Load(std::string_view path) {
        return std::make_shared<TextAsset>(Files::Read(Files::Shipped(path)));
    }
};

} // namespace Engine
