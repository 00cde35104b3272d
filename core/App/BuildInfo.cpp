/*
 * Prints the identities of build and installation, and answers what a release type or store
 * supports. The answers depend on the enumerator alone: a new release type passes the tests
 * written as "not Production" but fails those that list their members.
 */
#include "core/App/BuildInfo.h"

#include "engine/Base/Names.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::Core {

std::string BuildInfo::ToString() const {
    // Doubled braces are fmt's escape for literal ones.
    return fmt::format("BuildInfo {{ ReleaseType = {}, Store = {}, Version = {}, ApplicationIdentifier = {} }}",
                       EnumName(releaseType), EnumName(store), version.ToString(), applicationIdentifier.ToString());
}

std::string ApplicationInfo::ToString() const {
    return fmt::format("ApplicationInfo {{ ApplicationName = {}, InstallId = {} }}", EnumName(applicationName),
                       installId.ToString());
}

bool ReleaseTypeExtensions::SupportDevelopmentMode(ReleaseType releaseType) {
    return releaseType != ReleaseType::Production;
}

// PreRelease is left out here, although it does support development mode.
bool ReleaseTypeExtensions::SupportDevelopmentStatupOptionSelection(ReleaseType releaseType) {
    return releaseType == ReleaseType::Editor || releaseType == ReleaseType::Staging;
}

bool ReleaseTypeExtensions::SupportSideDistribution(ReleaseType releaseType) {
    return releaseType != ReleaseType::Production;
}

bool StoreExtensions::IsAppstoreGroup(Store store) {
    // The group includes AppStoreSchool, which AllStores does not.
    return std::ranges::count(StoreGroups::AppleAppStores, store) > 0;
}

bool StoreExtensions::SupportSideDistribution(Store store) {
    return IsAppstoreGroup(store);
}

} // namespace Ondrel::Core
