#pragma once

namespace Ondrel::KeltorMath::Problems {

enum class InputMode {
    /// The player types the number on a keypad.
    Input,
    /// The player taps one of four buttons.
    Choice,
};

} // namespace Ondrel::KeltorMath::Problems
