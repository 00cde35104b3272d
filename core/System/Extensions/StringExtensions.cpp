#include "core/System/Extensions/StringExtensions.h"

#include "engine/Unicode/Regex.h"
#include "engine/Unicode/Unicode.h"

#include <fmt/core.h>

namespace Ondrel::Core::StringExtensions {
namespace {

using namespace std::chrono_literals;

// No address has more than 254 characters once its domain is in ASCII, and its UTF-8 form takes at most four bytes for
// each of them. A longer text is refused at once, so that a whole page pasted into the field never holds up a frame.
constexpr std::size_t LongestAddress = 254;
constexpr std::size_t LongestTypedAddress = 4 * LongestAddress;

std::optional<std::string> WithAsciiDomain(std::string_view email) {
    static const Engine::Regex DomainPattern("(@)(.+)$", {.timeLimit = 200ms});
    const auto match = DomainPattern.Find(email);
    if (!match)
        return std::string(email);
    const auto domain = Engine::Unicode::DomainToAscii(match->groups[2]);
    if (!domain)
        return std::nullopt;
    return std::string(email).replace(match->position, match->length, match->groups[1] + *domain);
}

} // namespace

bool IsValidEmail(std::string_view email) {
    static const Engine::Regex AddressPattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)",
                                              {.ignoreCase = true, .timeLimit = 250ms});
    if (email.size() > LongestTypedAddress)
        return false;
    try {
        const auto address = WithAsciiDomain(email);
        return address && address->size() <= LongestAddress && AddressPattern.IsMatch(*address);
    } catch (const Engine::RegexTimeoutError&) {
        return false;
    }
}

std::string FirstCharToUpper(std::string_view input) {
    if (input.empty())
        throw Engine::ArgumentError("input cannot be empty", "input");
    const std::string_view first = Engine::Unicode::FirstCharacter(input);
    return Engine::Unicode::ToUpper(first).append(input.substr(first.size()));
}

std::vector<std::string> Split(std::string_view target, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = target.find(separator); !separator.empty() && end != target.npos; end = target.find(separator)) {
        pieces.emplace_back(target.substr(0, end));
        target.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(target);
    return pieces;
}

void Detail::FailToFindMember(std::string_view value) {
    throw Engine::ArgumentError(fmt::format("Requested value '{}' was not found.", value), "value");
}

} // namespace Ondrel::Core::StringExtensions
