#pragma once

#include "engine/Graphics/Sprite.h"

#include <map>
#include <string>

namespace Engine {

/// What is drawn for a part of a skeleton. Without a sprite, nothing is.
struct Attachment {
    Sprite sprite;

    /// How far from its place the sheet draws it, in world units.
    Vector2 shift{0};

    bool operator==(const Attachment&) const = default;
};

/// Other pictures for some of a skeleton's parts.
struct Skin {
    std::string name;
    std::map<std::string, Attachment> parts;

    /// Takes over the other skin's parts, in place of its own of the same names.
    void Add(const Skin& other) {
        for (const auto& [part, attachment] : other.parts)
            parts[part] = attachment;
    }
};

} // namespace Engine
