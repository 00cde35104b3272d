#pragma once

#include "core/Prelude.h"
#include "engine/Scene/Component.h"
#include "engine/Unicode/Regex.h"

namespace Ondrel::KeltorMath::Problems {

/// Reveals a problem token by token. Hidden tokens keep their room, so nothing moves while it is typed.
class ProblemTypingAnimation : public Component {
public:
    /// The texts of one reveal, from all tokens hidden to all shown.
    struct Typer {
        /// Hands over one text after the other, and waits after each, the last one too.
        Task<> ForEach(std::function<void(const std::string&)> show, CancellationToken token) const;

        std::vector<std::string> texts;
        std::chrono::milliseconds delay;
    };

    struct HiddenText {
        std::string text;
        int numberOfTokens = 0;
    };

    /// What counts as one token: a whole fraction, a digit, the question mark or a sign.
    Regex characterPattern{R"((\\frac\{(\d+|\?)\}\{(\d+|\?)\}|\d|\?|\\equal|[\+\-\×\÷\=]))"};
    std::chrono::milliseconds characterTypingDelay{0};
    /// A long problem is typed faster, so as to take no longer than this.
    std::chrono::milliseconds maxTypingDelay{0};
    std::string transparentColor = R"(\color{transparent})";

    Typer GetTyper(std::string_view problemText) const;
    HiddenText ApplyTransparency(std::string_view text) const;
};

} // namespace Ondrel::KeltorMath::Problems
