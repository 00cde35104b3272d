#pragma once

namespace Vastrum::Infrastructure::Player {

/// Western digits, or Eastern-Arabic ones.
enum class GameNumbersFormat { Normal, EastArabic };

} // namespace Vastrum::Infrastructure::Player
