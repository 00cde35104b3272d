#pragma once

#include "engine/Base/Errors.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RegexTimeoutError : public Error {
public:
    using Error::Error;
};

struct RegexOptions {
    bool ignoreCase = false;
    /// A search that takes longer raises a `RegexTimeoutError`.
    std::optional<std::chrono::milliseconds> timeLimit;
};

struct RegexMatch {
    /// Where the match lies in the text, in bytes.
    std::size_t position = 0;
    std::size_t length = 0;
    /// The whole match, then the text of each group.
    std::vector<std::string> groups;
};

/// A regular expression over UTF-8 text. Only the line feed counts as a line break.
class Regex {
public:
    /// A malformed pattern raises an `ArgumentError`.
    explicit Regex(std::string_view pattern, RegexOptions options = {});

    /// The first match that starts at or after the byte `from`.
    std::optional<RegexMatch> Find(std::string_view text, std::size_t from = 0) const;

    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }

    /// The text with `replacement`, taken literally, in place of every match that is not empty.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled;
    RegexOptions options;
};

} // namespace Engine
