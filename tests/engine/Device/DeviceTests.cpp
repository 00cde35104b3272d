/*
 * Checks what the engine learns from its surroundings and from its build settings. The device
 * tests change process-wide environment variables and then ask again, so each one first sets or
 * clears the variables its answers depend on. The build tests read dotted keys from JSON settings,
 * in which a chosen flavour or a temporary override is laid over a base.
 */
#include "engine/Base/Errors.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Device/Device.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Device/FakeAndroid.h"
#include "tests/support/Device/TestDevice.h"

#include <cstdlib>

namespace Engine {
namespace {

TEST(Device, TheLanguageComesFromTheEnvironment) {
    using enum SystemLanguage;
    // LANGUAGE wins over LC_ALL, as the end of this test shows, so a value inherited from the
    // shell would spoil the cases below.
    unsetenv("LANGUAGE");
    // The encoding or modifier is dropped and the underscore becomes a hyphen, so "pt_BR.UTF-8"
    // gives "pt-BR". The "C" locale counts as English, and a language outside the enumeration
    // keeps its tag but answers Unknown.
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", "pt-BR", Portuguese},
        {"ca_ES@valencia", "ca-ES", Catalan},
        {"nb_NO", "nb-NO", Norwegian},
        {"zh_TW.UTF-8", "zh-TW", ChineseTraditional},
        {"zh_CN", "zh-CN", ChineseSimplified},
        {"hi_IN", "hi-IN", Hindi},
        {"C.UTF-8", "en", English},
        {"tlh_XX", "tlh-XX", Unknown},
    };
    for (const auto& [value, tag, language] : cases) {
        setenv("LC_ALL", value, true);
        EXPECT_EQ(Device().languageTag, tag);
        EXPECT_EQ(Device().Language(), language) << value;
    }
    // LC_ALL still holds "tlh_XX" here. Only the first entry of the colon-separated list is taken.
    setenv("LANGUAGE", "de_CH:fr", true);
    EXPECT_EQ(Device().languageTag, "de-CH");
}

TEST(Device, TheDataFolderFollowsOnlyAnAbsoluteChoice) {
    setenv("HOME", "/home/child", true);
    setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(UserDataFolder("game"), "/data/game");
    // A relative path is passed over as if unset, and the folder under HOME is used.
    setenv("XDG_DATA_HOME", "relative", true);
    EXPECT_EQ(UserDataFolder("game"), "/home/child/.local/share/game");
}

TEST(Device, AStoreLinkOpensAsItsWebPage) {
    EXPECT_EQ(WebPageFor("market://details?id=a.b"), "https://play-store.example/store/apps/details?id=a.b");
    EXPECT_EQ(WebPageFor("mailto:a@b.example"), "mailto:a@b.example");
}

TEST(Device, AndroidAnswersOnlyWhereItIs) {
    const Testing::TestDevice device;
    // This must come before the fake is installed, because the same call succeeds afterwards.
    EXPECT_RAISES(Android::SystemSetting("lab"), NotSupportedError, "not here");

    Testing::FakeAndroid::Install()->systemSettings = {{"lab", "TRUE"}};
    EXPECT_EQ(Android::SystemSetting("lab"), "TRUE");
    EXPECT_EQ(Android::SystemSetting("other"), std::nullopt);
}

TEST(BuildConfig, AFlavourLaysItsDifferencesOverItsBase) {
    // Read before the flavour is selected, to show below that "editor" inherits the key it does
    // not set itself.
    const std::string productionKey = BuildConfig::Text("cipherKey");
    BuildConfig::Select("editor");
    EXPECT_EQ(BuildConfig::Text("releaseType"), "Editor");
    EXPECT_EQ(BuildConfig::Text("cipherKey"), productionKey);
    EXPECT_RAISES(BuildConfig::Select("nightly"), AssetError, "nightly.json");
}

TEST(BuildConfig, AMissingOrMalformedSettingIsNamed) {
    {
        // The override lasts as long as the returned object. A null takes a setting away, while
        // nested objects are merged key by key, so chinaCounter survives beside the changed
        // betaClub.
        const auto broken = BuildConfig::Override(R"({"store": null, "endpoints": {"betaClub": 5}})");
        EXPECT_RAISES(BuildConfig::Text("store"), AssetError, "config/production.json: \"store\" is missing");
        EXPECT_RAISES(BuildConfig::Text("endpoints.betaClub"), AssetError, "/endpoints/betaClub: expected a text");
        EXPECT_THAT(BuildConfig::Text("endpoints.chinaCounter"), testing::EndsWith("counter.php"));
    }
    EXPECT_EQ(BuildConfig::Text("store"), "GooglePlay");
}

} // namespace
} // namespace Engine
