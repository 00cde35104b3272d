#pragma once

#include <string>
#include <string_view>

namespace Ondrel::Core {

struct BuildVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    int buildNumber = 0;

    /// Reads "1.2.3.4". Parts after the fourth are ignored.
    static BuildVersion Parse(std::string_view value);

    /// Reads "1.2.3" and "4".
    static BuildVersion Parse(std::string_view bundleVersion, std::string_view buildNumber);

    /// The inverse of `VersionCode` for members from 0 to 99.
    static BuildVersion FromVersionCode(int versionCode);

    /// Two decimal digits a member: 1.2.3.4 is 1020304.
    int VersionCode() const;

    std::string ToString() const;

    bool operator==(const BuildVersion&) const = default;
    bool operator<(const BuildVersion& other) const { return VersionCode() < other.VersionCode(); }
    bool operator>(const BuildVersion& other) const { return other < *this; }
};

} // namespace Ondrel::Core
