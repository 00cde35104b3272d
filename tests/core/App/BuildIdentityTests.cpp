/*
 * These tests check how a build describes itself, from version numbers, release types and stores
 * to the settings assets that carry them. A build configuration given as JSON is turned into
 * settings, which are registered in the catalogue, loaded by key and read back as plain values.
 * Failures are checked by the text of their errors, which has to name the setting or key at fault.
 */
#include "core/App/AppInfoSettings.h"
#include "core/RemoteConfig/RemoteConfigProjectSettings.h"
#include "engine/Device/BuildConfig.h"
#include "tests/support/Base/Raises.h"

namespace Ondrel::Core {
namespace {

using RemoteConfig::RemoteConfigProjectSettings;

// A settings type that is never added to the catalogue, so loading it fails with an error that
// shows the key it asked for.
struct ToolSettings : Prassel::Settings<ToolSettings> {
    static inline const Prassel::SettingsAttribute Attribute{Prassel::SettingsUsage::EditorUser, "Tools", "Mine"};
};

TEST(BuildVersion, IsReadFromTextAndOrderedByItsCode) {
    const BuildVersion version = BuildVersion::Parse("1.2.3.4.5");
    // Each part after the first has two digits in the code: 1 * 1,000,000 + 2 * 10,000 + 3 * 100 +
    // 4. The fifth part of the text is ignored.
    EXPECT_EQ(version.VersionCode(), 1'020'304);
    EXPECT_EQ(BuildVersion::FromVersionCode(1'020'304), BuildVersion::Parse("1.2.3", "4"));
    EXPECT_TRUE(version < BuildVersion::Parse("1.2.4.0"));
    // A part above 99 runs into the next one: both versions have the code 1,010,000 and so count
    // as equal.
    EXPECT_FALSE(BuildVersion::Parse("1.1.0.0") > BuildVersion::Parse("1.0.100.0"));

    // A single text needs four parts, while the form with two arguments above takes the fourth
    // separately.
    EXPECT_THROW(BuildVersion::Parse("1.2.3"), ArgumentOutOfRangeError);
    EXPECT_THROW(BuildVersion::Parse("1.2.3.x"), FormatError);
    // Four thousand million does not fit into a signed 32-bit integer.
    EXPECT_THROW(BuildVersion::Parse("1.2.3.4000000000"), OverflowError);
}

TEST(BuildIdentity, APreReleaseHasTheToolsButNoChoiceAndTheSchoolsStoreIsNotPublic) {
    using namespace ReleaseTypeExtensions;
    EXPECT_FALSE(SupportDevelopmentMode(ReleaseType::Production));
    EXPECT_TRUE(SupportDevelopmentMode(ReleaseType::PreRelease));
    EXPECT_FALSE(SupportDevelopmentStatupOptionSelection(ReleaseType::PreRelease));
    EXPECT_TRUE(SupportDevelopmentStatupOptionSelection(ReleaseType::Staging));

    EXPECT_TRUE(StoreExtensions::IsAppstoreGroup(Store::AppStoreSchool));
    EXPECT_FALSE(StoreExtensions::IsAppstoreGroup(Store::GooglePlay));
    // The school store counts as an App Store for the check above but is left out of the list of
    // all stores.
    EXPECT_THAT(StoreGroups::AllStores, testing::Not(testing::Contains(Store::AppStoreSchool)));
}

TEST(SettingsAssets, TheBuildIsDescribedByItsFlavourAndTheAssetIsReleased) {
    const auto flavour = BuildConfig::Override(R"({"version": "1.2.3.4", "applicationIdentifier": "a.b"})");
    AppInfoSettings::AddToCatalogue(AppInfoSettings::FromBuildConfig);

    // The loaded asset is let go at the end of this statement, while the build info is a value
    // that lives on. That is why no claim on the key is left below.
    const BuildInfo build = AppInfoSettings::Load({}).Result()->GetBuildInfo();

    // The JSON names neither a release type nor a store, so both come from the defaults.
    EXPECT_EQ(build.ToString(), "BuildInfo { ReleaseType = Production, Store = GooglePlay, Version = 1.2.3.4, "
                                "ApplicationIdentifier = a.b }");
    const std::string key = "Assets/Settings/RuntimeProject/AppInfoSettings.asset";
    EXPECT_EQ(Catalogue::Locate(key).size(), 1u);
    EXPECT_EQ(Catalogue::CountClaims(key), 0);

    AppInfoSettings authored;
    authored.SetupFor(build);
    EXPECT_EQ(authored.GetBuildInfo(), build);
}

TEST(SettingsAssets, AMalformedSettingIsNamed) {
    // One case each for a version with too few parts, a store that does not exist and a value of
    // the wrong kind.
    for (const auto& [json, name] :
         {std::pair{R"({"version": "1.2"})", "version"}, std::pair{R"({"store": "Bazaar"})", "store"},
          std::pair{R"({"releaseType": null})", "releaseType"}}) {
        const auto flavour = BuildConfig::Override(json);
        EXPECT_RAISES(AppInfoSettings::FromBuildConfig(), AssetError, name);
    }
}

TEST(SettingsAssets, TheAttributeChoosesTheKey) {
    // The usage decides the folder and "Mine" becomes the file name, while "Tools" goes into the
    // display path.
    EXPECT_RAISES(ToolSettings::Load({}).Result(), AssetError, "Assets/Settings/Editor/User/grumkin-math/Mine.asset");
    EXPECT_EQ(ToolSettings::Attribute.displayPath, "Preferences/Tools");
}

TEST(SettingsAssets, AReleaseTypeNeedsExactlyOneEnvironment) {
    auto settings = RemoteConfigProjectSettings::FromBuildConfig();
    // This environment has no release type yet, so it matches nothing and the lookup still finds a
    // single candidate.
    settings.environments.push_back({"loose", "id"});
    EXPECT_EQ(settings.GetEnvironmentFor(ReleaseType::Production).environmentName, "production");

    // Now two environments claim Production, and the lookup throws instead of picking one of them.
    settings.environments.back().releaseType = RemoteConfig::RemoteConfigEnvironmentReleaseType::Production;
    EXPECT_RAISES(settings.GetEnvironmentFor(ReleaseType::Production), InvalidOperationError, "more than one");
    settings.environments.clear();
    EXPECT_RAISES(settings.GetEnvironmentFor(ReleaseType::Production), InvalidOperationError, "no matching");
}

} // namespace
} // namespace Ondrel::Core
