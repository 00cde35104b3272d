/*
 * Compiles a pattern once with ICU and searches UTF-8 text in place, so positions are byte
 * offsets. Replace is a loop over Find, and each Find makes its own matcher, so the shared pattern
 * does not change after construction. ICU's status codes become exceptions here. The time limit
 * holds for one search, so a Replace with several matches may take longer in all.
 */
#include "engine/Unicode/Regex.h"

#include "engine/Unicode/Unicode.h"

#include <fmt/core.h>
#include <unicode/regex.h>

namespace Engine {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

// ICU calls this now and then during a match; false stops the search with
// U_REGEX_STOPPED_BY_CALLER.
UBool IsInTime(const void* deadline, std::int32_t /*steps*/) {
    return static_cast<UBool>(std::chrono::steady_clock::now() < *static_cast<const Deadline*>(deadline));
}

void CheckSearch(UErrorCode status) {
    // A backtracking stack that overflows is reported as a timeout too, so callers catch one type
    // for both.
    if (status == U_REGEX_STOPPED_BY_CALLER || status == U_REGEX_STACK_OVERFLOW)
        throw RegexTimeoutError("The regular expression took too long to match.");
    if (U_FAILURE(status))
        throw Error(fmt::format("The regular expression could not be matched: {}", u_errorName(status)));
}

RegexMatch ReadMatch(const icu::RegexMatcher& matcher, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch match;
    for (int group = 0; group <= matcher.groupCount(); ++group) {
        // A group that took no part in the match starts at -1. It is kept as an empty string so
        // that group numbers still index the list.
        const int start = matcher.start(group, status);
        match.groups.emplace_back(start < 0 ? "" : text.substr(start, matcher.end(group, status) - start));
    }
    match.position = matcher.start(status);
    match.length = match.groups.front().size();
    return match;
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, RegexOptions options) : options(options) {
    const std::uint32_t flags = UREGEX_UNIX_LINES | (options.ignoreCase ? UREGEX_CASE_INSENSITIVE : 0);
    UErrorCode status = U_ZERO_ERROR;
    auto result = std::make_shared<Compiled>();
    result->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, status));
    if (U_FAILURE(status))
        throw ArgumentError(fmt::format("Invalid pattern '{}': {}", pattern, u_errorName(status)), "pattern");
    compiled = std::move(result);
}

std::optional<RegexMatch> Regex::Find(std::string_view text, std::size_t from) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer input(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled->pattern->matcher(status));
    CheckSearch(status);

    // The matcher keeps only a pointer to the deadline, which therefore has to outlive the search.
    const Deadline deadline =
        options.timeLimit ? std::chrono::steady_clock::now() + *options.timeLimit : Deadline::max();
    matcher->setMatchCallback(IsInTime, &deadline, status);
    // Searching from an index, not in a substring, lets look-behind and ^ see the text before it.
    const bool isFound = matcher->reset(input.getAlias()).find(static_cast<std::int64_t>(from), status);
    CheckSearch(status);
    return isFound ? std::optional(ReadMatch(*matcher, text)) : std::nullopt;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    for (std::size_t done = 0; done < text.size();) {
        const auto match = Find(text, done);
        if (!match)
            return result.append(text.substr(done));
        result += text.substr(done, match->position - done);
        const bool isEmpty = match->length == 0;
        // The character after an empty match is copied and stepped over, or the next search would
        // find the same match again. With x* and "-", "axb" becomes "a-b": a is skipped at 0, x is
        // replaced at 1, b is skipped at 2.
        const std::string_view skipped = isEmpty ? Unicode::FirstCharacter(text.substr(match->position)) : "";
        result += isEmpty ? skipped : replacement;
        done = match->position + match->length + skipped.size();
    }
    return result;
}

} // namespace Engine
