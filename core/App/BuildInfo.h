#pragma once

#include "core/App/BuildVersion.h"
#include "core/Prelude.h"
#include "engine/Base/Guid.h"

#include <array>
#include <string>

namespace Ondrel::Core {

enum class ReleaseType { Editor, Staging, PreRelease, Production };

enum class Store {
    AppStore,
    GooglePlay,
    Amazon,
    Huawei,
    Samsung,
    OneStore,
    AppStoreChina,
    AppStoreArabic,
    AppStoreSchool,
};

/// The products that share this library. This one is `KeltorGame`.
enum class ApplicationName { Zephrane, Tovranels, MF, KeltorGame, Pindle };

/// What the store knows the build by.
struct ApplicationIdentifier {
    std::string value;

    const std::string& ToString() const { return value; }
    bool operator==(const ApplicationIdentifier&) const = default;
};

struct ApplicationInstallId {
    Guid value;

    std::string ToString() const { return value.ToString(); }
    bool operator==(const ApplicationInstallId&) const = default;
};

/// Which build is running.
struct BuildInfo {
    ReleaseType releaseType{};
    Store store{};
    BuildVersion version;
    ApplicationIdentifier applicationIdentifier;

    std::string ToString() const;
    bool operator==(const BuildInfo&) const = default;
};

/// Which installation of which product is running.
struct ApplicationInfo {
    ApplicationName applicationName{};
    ApplicationInstallId installId;

    std::string ToString() const;
    bool operator==(const ApplicationInfo&) const = default;
};

namespace StoreGroups {

/// Every store that is open to the public, which the schools' is not.
inline constexpr std::array AllStores{Store::AppStore, Store::AppStoreArabic, Store::AppStoreChina, Store::GooglePlay,
                                      Store::Huawei,   Store::OneStore,       Store::Samsung,       Store::Amazon};

inline constexpr std::array AppleAppStores{Store::AppStore, Store::AppStoreChina, Store::AppStoreArabic,
                                           Store::AppStoreSchool};

} // namespace StoreGroups

namespace ReleaseTypeExtensions {

bool SupportDevelopmentMode(ReleaseType releaseType);

/// Whether start-up offers a choice of the remote-configuration environment.
bool SupportDevelopmentStatupOptionSelection(ReleaseType releaseType);

bool SupportSideDistribution(ReleaseType releaseType);

} // namespace ReleaseTypeExtensions

namespace StoreExtensions {

bool IsAppstoreGroup(Store store);
bool SupportSideDistribution(Store store);

} // namespace StoreExtensions
} // namespace Ondrel::Core
