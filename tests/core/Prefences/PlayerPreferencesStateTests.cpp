#include "core/Prefences/PlayerPreferencesState.h"
#include "tests/support/Device/TestDevice.h"

#include <gtest/gtest.h>

namespace Ondrel::Core::Preferences::PlayerPreferencesState {
namespace {

struct Choice {
    int index = 4;
    std::string skin = "plain";

    bool operator==(const Choice&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Choice, index, skin)
};

TEST(PlayerPreferencesState, KeepsARecordAndFillsInWhatIsNotStored) {
    using namespace Player::StoredSettingsUtility;
    const Testing::TestDevice device;
    EXPECT_EQ(Load<Choice>("choice"), Choice());
    Save("choice", Choice{1, "red"});
    EXPECT_EQ(ReadEncryptedText("choice", ""), R"({"index":1,"skin":"red"})");

    WriteEncryptedText("choice", R"({"index": 2, "unknown": 0})");
    EXPECT_EQ(Load<Choice>("choice"), (Choice{2, "plain"}));
    for (const char* unreadable : {"{", "[1]", R"({"index": "two"})"}) {
        WriteEncryptedText("choice", unreadable);
        EXPECT_THROW(Load<Choice>("choice"), std::exception);
        EXPECT_EQ(ReadEncryptedText("choice", ""), unreadable);
    }
}

} // namespace
} // namespace Ondrel::Core::Preferences::PlayerPreferencesState
