#pragma once

#include "engine/Localization/Writing.h"
#include "engine/Text/TextStyle.h"

#include <pango/pango.h>

#include <memory>

/// The game's faces, as Pango sees them. This header is private to the text layer.
namespace Engine::Faces {

/// Everything is shaped at this one size, without hinting, and scaled afterwards.
inline constexpr float ShapingSize = 100;

struct Unreference {
    void operator()(void* object) const { g_object_unref(object); }
};

using Layout = std::unique_ptr<PangoLayout, Unreference>;

/// What makes a face look like the main one. Lengths are in font sizes.
struct Face {
    std::string_view family;

    /// How far its glyphs are thickened on every side. The pen is round, which also softens their corners.
    float spread = 0;
    float minLineSpacing = 0;
};

const Face& Of(PangoFont* font);

/// An empty layout in the font, which falls back on the other faces in the order that suits the language.
/// A face that is not installed raises an `AssetError`.
Layout NewLayout(const Font& font, const Writing& writing, bool isRightToLeft);

/// Several faces have Cyrillic letters, but only one has the round, printed ones that a child learns to read.
void PreferForCyrillic(PangoAttrList* attributes, const std::string& text, const Font& font);

/// Takes over the attribute, for the bytes from `start` up to `end`.
void Apply(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t start, std::size_t end);

} // namespace Engine::Faces
