#pragma once

#include "engine/Base/Color.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Anchors.h"

#include <string>

namespace Content {

using namespace Engine;
using UI::Insets;
namespace Anchor = UI::Anchor;

/// The colours of docs/art.md.
namespace Palette {

inline constexpr Color White;
inline constexpr Color Ink = Color::Hex(0x33254A);
inline constexpr Color SoftInk = Color::Hex(0x5A4A78);
inline constexpr Color Night = Color::Hex(0x2B2F5B);
inline constexpr Color Cream = Color::Hex(0xFFF6E0);
inline constexpr Color Mist = Color::Hex(0xDDF1FA);
inline constexpr Color Sun = Color::Hex(0xFFC93C);
inline constexpr Color Alarm = Color::Hex(0xB5335A);
inline constexpr Color Thumb = Color::Hex(0xA9704A, 0.6f);
inline constexpr Color Dimmer = Color::Hex(0x1E2145, 0.66f);

} // namespace Palette

/// What a shape is painted in. The first seven are the hues, each of which carries an operation.
enum class Tone {
    Leaf,
    Sky,
    Tangerine,
    Teal,
    Plum,
    Berry,
    Sun,
    Stone,
    Cream,
    Night,

    Primary = Leaf,
    Secondary = Sky,
    Danger = Berry,
    Quiet = Cream,
    Disabled = Stone,
};

/// As it stands in the ids of pictures: "leaf".
std::string NameOf(Tone tone);

/// The darker side of a hue, on which white reads well.
Color ShadeOf(Tone hue);

/// The colours that read well on a tone.
Color TextColorOn(Tone tone);
Color IconColorOn(Tone tone);

/// Sorting orders of canvases.
namespace Layer {

inline constexpr int Screen = 0;
inline constexpr int Overlay = 50;
inline constexpr int Dialog = 100;
inline constexpr int ParentGate = 200;
inline constexpr int Cover = 300;

} // namespace Layer

/// Lengths in canvas units.
namespace Metrics {

/// The side of a round button and the height of every control: comfortably above the 120 that a finger needs.
inline constexpr float Control = 128;

/// Between the edge of the screen and what stands in its corners.
inline constexpr float Margin = 28;

/// The least room between a text and the edge of the screen: any nearer, and it looks cut off.
inline constexpr float EdgeClearance = 16;

inline constexpr float Gap = 24;

} // namespace Metrics

/// All of these shrink to fit, so that a longer language needs no layout of its own.
namespace Type {

inline const TextStyle Title{.size = 72, .minSize = 36};
inline const TextStyle Heading{.size = 54, .minSize = 30};
inline const TextStyle Button{.size = 48, .minSize = 28, .wraps = true};
inline const TextStyle Body{.size = 44, .minSize = 28, .wraps = true};
inline const TextStyle Small{.size = 36, .minSize = 24, .wraps = true};

/// The same style, set against the side on which lines start.
inline TextStyle FromStart(TextStyle style) {
    style.alignment.horizontal = HorizontalAlignment::Start;
    return style;
}

} // namespace Type
} // namespace Content
