/*
 * Reads versions from text and packs them into a single number. Parsing splits at the dots and
 * converts each part strictly; the version code treats the four members as base-100 digits. The
 * header's ordering compares those codes, so it follows the members only while each is from 0 to
 * 99.
 */
#include "core/App/BuildVersion.h"

#include "core/Prelude.h"
#include "core/System/Extensions/StringExtensions.h"

#include <fmt/core.h>

#include <charconv>

namespace Ondrel::Core {
namespace {

constexpr int MemberRange = 100;

int ParseMember(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::result_out_of_range)
        throw OverflowError(fmt::format("'{}' is too large for a version.", text));
    // The conversion stops at the first character that is not a digit: "3b" yields 3 with an end
    // short of the text, which is rejected here. An empty part fails through the error code.
    if (error != std::errc{} || end != text.end())
        throw FormatError(fmt::format("'{}' is not a number.", text));
    return number;
}

std::vector<std::string> SplitVersion(std::string_view text, std::size_t needed) {
    std::vector<std::string> members = StringExtensions::Split(text, ".");
    if (members.size() < needed)
        throw ArgumentOutOfRangeError(fmt::format("The version '{}' needs {} numbers.", text, needed));
    return members;
}

} // namespace

BuildVersion BuildVersion::Parse(std::string_view value) {
    // The other overload reads just the first three parts of the full text. The temporary list
    // lives until the call returns, so the view of its fourth part stays valid.
    return Parse(value, SplitVersion(value, 4)[3]);
}

BuildVersion BuildVersion::Parse(std::string_view bundleVersion, std::string_view buildNumber) {
    const std::vector<std::string> members = SplitVersion(bundleVersion, 3);
    return {ParseMember(members[0]), ParseMember(members[1]), ParseMember(members[2]), ParseMember(buildNumber)};
}

BuildVersion BuildVersion::FromVersionCode(int versionCode) {
    // For 1020304 the weight 10000 gives 102, and the remainder by 100 is 2, the minor number.
    const auto member = [versionCode](int weight) { return versionCode / weight % MemberRange; };
    return {member(1'000'000), member(10'000), member(100), member(1)};
}

int BuildVersion::VersionCode() const {
    // Unsigned, so that members out of range wrap around instead of overflowing.
    unsigned code = 0;
    for (const int member : {major, minor, patch, buildNumber})
        code = code * MemberRange + static_cast<unsigned>(member);
    return static_cast<int>(code);
}

std::string BuildVersion::ToString() const {
    return fmt::format("{0}.{1}.{2}.{3}", major, minor, patch, buildNumber);
}

} // namespace Ondrel::Core
