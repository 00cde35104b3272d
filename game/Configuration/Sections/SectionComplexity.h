#pragma once

namespace Ondrel::KeltorMath {

/// The three difficulties that every section had in the game's older structure.
enum class SectionComplexity { Normal, Hardcore, Nightmare };

} // namespace Ondrel::KeltorMath
