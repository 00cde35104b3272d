#pragma once

#include "engine/Base/Signal.h"

#include <string>
#include <string_view>

namespace Engine {

/// How all text of the game is written.
struct Writing {
    static const Writing& Current();

    /// Each of these takes effect at once, on every label.
    static void SetLanguage(std::string code);
    static void SetEasternArabicDigits(bool isOn);

    static const Signal<>& Changed();

    /// The selected locale's code. It orders the faces and says on which side lines start.
    std::string language = "en";

    /// Whether the digits 0 to 9 are shown as Eastern-Arabic ones, in text and in math text alike.
    bool usesEasternArabicDigits = false;

    /// Whether the language is this one, in any region or script: "zh-Hans" is "zh".
    bool IsIn(std::string_view languageCode) const;
    bool IsRightToLeft() const { return IsIn("ar") || IsIn("he"); }
};

} // namespace Engine
