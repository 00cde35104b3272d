#pragma once

#include "engine/Text/Math/Box.h"

/// The signs that are drawn with a round pen. The face's own are too small for a child to tell ÷ from + at a glance,
/// and cannot stretch.
namespace Engine::MathSigns {

/// The sprites of signs have this many units to one font size.
inline constexpr float SpriteUnits = 100;

/// One of + − × ÷ = ±, or nothing for any other character.
std::optional<MathBox> Operator(char32_t character);

MathBox Parenthesis(bool isOpening, float bottom, float top);

/// A fraction bar, centred on the baseline.
MathBox Bar(float width);

/// The width of a root sign before its bar begins.
inline constexpr float RadicalWidth = 0.6f;

/// The height of a root sign's hook above its foot.
inline constexpr float RadicalHookHeight = 0.42f;

/// A root sign whose bar, at the height `top`, spans `barWidth`.
MathBox Radical(float barWidth, float bottom, float top);

} // namespace Engine::MathSigns
