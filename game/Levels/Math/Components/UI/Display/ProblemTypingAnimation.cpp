/*
 * Prepares all steps of a reveal in advance and then plays them with a fixed delay. Each token
 * first gets a transparent colour mark in front of it, and each step takes away the leftmost mark
 * that is left.
 */
#include "game/Levels/Math/Components/UI/Display/ProblemTypingAnimation.h"

#include "engine/Async/Waits.h"

namespace Ondrel::KeltorMath::Problems {

namespace {

/// Takes its own copy, since the typer that asked for it is usually a temporary.
Task<> Type(ProblemTypingAnimation::Typer typer, std::function<void(const std::string&)> show,
            CancellationToken token) {
    for (const std::string& text : typer.texts) {
        // Checked before each text, so a cancelled reveal does not write over a newer one.
        token.ThrowIfCancelled();
        show(text);
        co_await Delay(typer.delay, token);
    }
}

} // namespace

Task<> ProblemTypingAnimation::Typer::ForEach(std::function<void(const std::string&)> show,
                                              CancellationToken token) const {
    return Type(*this, std::move(show), std::move(token));
}

ProblemTypingAnimation::Typer ProblemTypingAnimation::GetTyper(std::string_view problemText) const {
    auto [text, count] = ApplyTransparency(problemText);
    // With 20 tokens at 100 ms and a limit of 1000 ms, 2000 ms is too slow and the delay becomes
    // 1000 / 20 = 50 ms. Without tokens the product is zero, so the division is not reached.
    const bool isTooSlow = count * characterTypingDelay > maxTypingDelay;
    Typer typer{.texts = {text}, .delay = isTooSlow ? maxTypingDelay / count : characterTypingDelay};
    // Three tokens give four texts: the hidden one, and one for each mark removed.
    for (int shown = 0; shown < count; ++shown)
        typer.texts.push_back(text.erase(text.find(transparentColor), transparentColor.size()));
    return typer;
}

ProblemTypingAnimation::HiddenText ProblemTypingAnimation::ApplyTransparency(std::string_view text) const {
    HiddenText hidden;
    std::size_t copied = 0;
    while (const std::optional<RegexMatch> token = characterPattern.Find(text, copied)) {
        // Whatever lies between two tokens is carried over without a mark, so it is visible from
        // the start.
        hidden.text.append(text.substr(copied, token->position - copied)).append(transparentColor);
        hidden.text.append(token->groups.front());
        copied = token->position + token->length;
        ++hidden.numberOfTokens;
    }
    hidden.text.append(text.substr(copied));
    return hidden;
}

} // namespace Ondrel::KeltorMath::Problems
