/*
 * Pins down how settings are stored, both plain and encrypted, against literal entries that must
 * stay readable. The tests write through the utility functions or through Preferences and look at
 * the raw entry in the key-value store, or plant a raw entry and read it back. An encrypted entry
 * has its name encrypted as well as its value. The utility functions put a digit before the cipher
 * text, 1 for an integer and 2 for a text, while Preferences::Encrypted() puts none. A changed
 * literal here means that saves already on players' devices no longer read back.
 */
#include "Infrastructure/Runtime/App/Preferences/Preferences.h"
#include "Infrastructure/Runtime/App/Preferences/PreferencesProperty.h"
#include "Infrastructure/Runtime/App/Preferences/SettingsCipher.h"
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Storage/Aes.h"
#include "tests/support/Base/Raises.h"
#include "tests/support/Device/TestDevice.h"

#include <climits>
#include <cstdlib>

namespace Ondrel::Player {
namespace {

using namespace Engine;
using namespace std::string_literals;
using namespace StoredSettingsUtility;

// The cipher texts in this file were made under the production key, which players' saves depend on, with
//     printf %s TEXT | openssl enc -aes-256-ecb -K KEY_IN_HEX -a -A
constexpr const char* Key = "App.Sections.1";
// Where the store keeps what is written under Key. ECB gives the same cipher text for the same
// input each time, and that is what makes an encrypted name possible to look up.
constexpr const char* StoredKey = "ENC-iR21pzl4cV7nF+fTSCpwFA==";

// One-digit parts and 12 ms make missing zero padding show: the fraction has to come out as
// .0120000.
constexpr DateTime Moment = std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + 7h + 8min + 9s + 12ms;

// The inner capital of EastArabic serves to show that names are matched with their case.
enum class Digits { Normal, EastArabic };

class StoredSettings : public testing::Test {
protected:
    /// Checks the text that a value is stored as, and that it reads back, also encrypted and as a default.
    template <class T>
    void ExpectForm(const T& value, const char* text) {
        SCOPED_TRACE(text);
        for (IPreferences* settings : {&plain, &Preferences::Encrypted()}) {
            settings->Set("key", value);
            EXPECT_EQ(settings->Get("key", T{}), value);
            EXPECT_EQ(settings->Get("absent", value), value);
        }
        // Read after the encrypted round as well, so it also shows that the encrypted entry went
        // under another name and left the plain one alone.
        EXPECT_EQ(store.GetString("key"), text);
    }

    template <class T>
    void ExpectUnreadable(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            store.SetString("key", text);
            EXPECT_THROW(plain.Get("key", T{}), FormatError) << text;
        }
    }

    // Comes before the two references because members are initialised in the order of declaration,
    // and those look up what is current at that moment.
    Testing::TestDevice device;
    KeyValueStore& store = KeyValueStore::Current();
    IPreferences& plain = Preferences::Default();
};

TEST_F(StoredSettings, EncryptedEntriesAreByteForByteTheKnownOnes) {
    // The accented text has 7 characters but 10 bytes in UTF-8. The last one fills a 16-byte block
    // exactly, so padding adds a whole second block: 32 bytes, or 44 base64 characters after the
    // digit.
    for (const auto& [text, entry] : {std::pair{"", "2TTibQYn3pVrTD0jsdXfLfQ=="},
                                      {"héllo ✓", "28kLeF8ZnXAIglsO9noeu0A=="},
                                      {"0123456789abcdef", "2uRYickgWWROWqmrwqWm7kE04m0GJ96Va0w9I7HV3y30="}}) {
        WriteEncryptedText(Key, text);
        EXPECT_EQ(store.GetString(StoredKey), entry);
        EXPECT_EQ(ReadEncryptedText(Key, "default"), text);
    }
    for (const auto& [number, entry] : {std::pair{1, "1My9OiAXSwgrg2Apey4TbhQ=="}, {-2, "1nxXEhKXXBpwaNH3Vbop7CQ=="}}) {
        WriteEncryptedInt(Key, number);
        EXPECT_EQ(store.GetString(StoredKey), entry);
    }
    // None of these equals the default of 5, so a read that fell back to it would show. 0x01020304
    // has four different bytes, which catches a writer and a reader that disagree on their order.
    for (const int number : {0, -1, 0x01020304, INT_MIN, INT_MAX}) {
        WriteEncryptedInt(Key, number);
        EXPECT_EQ(ReadEncryptedInt(Key, 5), number);
    }
    // Goes to the same entry as the functions above and replaces it, this time with no leading
    // digit.
    Preferences::Encrypted().Set(Key, true);
    EXPECT_EQ(store.GetString(StoredKey), "fWhCJlZNxPRaQRUTBh3zVg==");
    Preferences::Encrypted().Set(Key, 42);
    EXPECT_EQ(store.GetString(StoredKey), "gJpnBjKtujxZYOMHb+R38w==");
    EXPECT_EQ(Preferences::Encrypted().Get(Key, 0), 42);
}

TEST_F(StoredSettings, ADamagedEntryRaisesItsErrorAndStays) {
    // Plants a raw entry and reads it as an integer, with 5 as the default that must not hide
    // damage.
    const auto readFrom = [&](const char* entry) {
        store.SetString(StoredKey, entry);
        return ReadEncryptedInt(Key, 5);
    };
    EXPECT_EQ(readFrom(""), 5);
    EXPECT_THROW(readFrom("1not base64"), FormatError);
    EXPECT_THROW(readFrom("1"), CryptographicError);
    // This is proper base64, so the error comes from decrypting and not from decoding.
    EXPECT_THROW(readFrom("1AAAAAAAAAAAAAAAAAAAAAA=="), CryptographicError);
    EXPECT_THROW(readFrom("28kLeF8ZnXAIglsO9noeu0A=="), FormatError) << "a text";
    EXPECT_THROW(readFrom("1MQHq7G3ipxLUNYI2osEaVg=="), ArgumentError) << "two bytes";
    // The last planted entry is still there, so a failed read does not erase what might yet be
    // recovered.
    EXPECT_EQ(store.GetString(StoredKey), "1MQHq7G3ipxLUNYI2osEaVg==");
    // Two bytes are too few for an integer, but a fifth is ignored, and a character other than a
    // digit in front is let through.
    EXPECT_EQ(readFrom("?b4oUbAIysSLjsqim3hEl1w=="), 1) << "five bytes, and no digit";
}

TEST(SettingsCipherDeathTest, AKeyOfTheWrongLengthIsNamed) {
    // The cipher is made once a process, so this needs a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto shortKey = BuildConfig::Override(R"({"cipherKey": "short"})");
    // The noexcept turns the exception into a termination. A plain throw would not count as a
    // death for EXPECT_DEATH.
    EXPECT_DEATH([]() noexcept { SettingsCipher::EncryptText("text"); }(), "cipherKey: expected exactly 32");
}

TEST_F(StoredSettings, PlainEntriesGiveTheDefaultWhenAbsentOrEmpty) {
    EXPECT_TRUE(ReadFlag("key", true));
    WriteFlag("key", false);
    EXPECT_FALSE(ReadFlag("key", true));
    // A flag is read from an integer entry, and a nonzero value other than 1 counts as true.
    store.SetInt("key", -3);
    EXPECT_TRUE(ReadFlag("key", false));

    store.SetString("key", "");
    EXPECT_EQ(ReadEnumName("key", Digits::EastArabic), Digits::EastArabic);
    EXPECT_EQ(ReadDateTime("key", Moment), Moment);
    WriteEnumName("key", Digits::EastArabic);
    EXPECT_EQ(ReadEnumName("key", Digits::Normal), Digits::EastArabic);
    // Differs from the enumerator in case alone, and is an error rather than a reason to use the
    // default.
    store.SetString("key", "eastarabic");
    EXPECT_THROW(ReadEnumName("key", Digits::Normal), ArgumentError);
    WriteDateTime("key", Moment);
    EXPECT_EQ(ReadDateTime("key", KindedDateTime()), (KindedDateTime{Moment, DateTimeKind::Utc}));
}

TEST_F(StoredSettings, EveryTypeHasItsTextForm) {
    // POSIX counts zones westwards, so 3:30 means UTC-03:30 and 07:08:09 UTC becomes 03:38:09
    // local. Without a fixed zone the local form below would depend on the machine.
    setenv("TZ", "NST3:30", true);
    tzset();
    ExpectForm(true, "True");
    ExpectForm(-1.5e-7, "-1.5E-07");
    ExpectForm(INT64_MIN, "-9223372036854775808");
    ExpectForm(" text "s, " text ");
    ExpectForm(Digits::EastArabic, "EastArabic");
    // No enumerator has the value 7, so the number itself is stored.
    ExpectForm(Digits{7}, "7");
    ExpectForm(Moment, "2024-03-05T07:08:09.0120000Z");
    ExpectForm(KindedDateTime{Moment, DateTimeKind::Local}, "2024-03-05T03:38:09.0120000-03:30");
    ExpectForm(KindedDateTime(), "0001-01-01T00:00:00.0000000");
    ExpectForm(TimeSpan(5min), "00:05:00");
    // 26 hours make 1 day and 2 hours, and the one sign in front covers all the parts.
    ExpectForm(TimeSpan(-(26h + 500ms)), "-1.02:00:00.5000000");
    // The magnitude of the smallest tick count is one more than the largest positive one, so the
    // formatter cannot get it by negating.
    ExpectForm(TimeSpan::min(), "-10675199.02:48:05.4775808");

    // Integers and floats go into the store as its own number types and not as text.
    plain.Set("int", 3);
    plain.Set("float", 0.5f);
    EXPECT_EQ(store.GetInt("int"), 3);
    EXPECT_EQ(store.GetFloat("float"), 0.5f);
    store.SetString("key", " tRUE\n");
    EXPECT_TRUE(plain.Get("key", false));
}

TEST_F(StoredSettings, ATextThatDoesNotParseIsAnErrorAndNotTheDefault) {
    ExpectUnreadable<bool>({"", "1", "yes"});
    // The last one is INT64_MAX plus one.
    ExpectUnreadable<std::int64_t>({"", "1.5", "+-1", "9223372036854775808"});
    // Among these are a leap day in a common year, the year 0, hour 24 and a stray character after
    // a valid time.
    ExpectUnreadable<DateTime>({"", "2023-02-29T00:00:00Z", "0000-01-01", "2024-03-05T24:00:00", "2024-03-05T07:08Zx"});
    // The longest span ends at 10675199.02:48:05, so 23 hours on that day overflow.
    ExpectUnreadable<TimeSpan>({"", "00:60:00", "1.", "10675199.23:00:00", "99999999999"});
}

TEST_F(StoredSettings, AProviderIsAskedOnlyForAnAbsentKey) {
    for (IPreferences* settings : {&plain, &Preferences::Encrypted()}) {
        int calls = 0;
        // Gives 10 on the first call and 20 on the second, so an extra call would show in the
        // value as well as in the count.
        const auto provider = [&] { return 10.0 * ++calls; };
        EXPECT_EQ(settings->Get("key", provider), 10);
        settings->Set("key", 2.5);
        EXPECT_EQ(settings->Get("key", provider), 2.5);
        EXPECT_EQ(calls, 1);
        settings->Remove("key");
        EXPECT_FALSE(settings->ContainsKey("key"));
    }
}

TEST_F(StoredSettings, APropertyWritesEveryValueBackUntilItIsDisposed) {
    BooleanPreferencesProperty music(plain, "music", true);
    EXPECT_EQ(store.GetString("music"), "True");

    std::vector<std::string> heard;
    // Records what the store holds at the time of the notification, which proves that the value is
    // written before listeners hear of it.
    const auto listening = music.AsObservable().Subscribe([&](bool) { heard.push_back(store.GetString("music")); },
                                                          [&] { heard.emplace_back("completed"); });
    music.SetValue(true);
    music.SetValue(false);
    music.Dispose();
    music.SetValue(true);
    EXPECT_THAT(heard, testing::ElementsAre("True", "False", "completed"));
    // The provider throws if it is asked, so this false comes from the store. The value set after
    // Dispose was therefore not written.
    EXPECT_FALSE(BooleanPreferencesProperty(plain, "music", []() -> bool { throw Error("asked"); }).Value());

    IntPreferencesProperty(plain, "count", 1).SetValue(2);
    EXPECT_EQ(store.GetInt("count"), 2);
    EXPECT_EQ(StingPreferencesProperty(plain, "name", "Ada").Value(), "Ada");
}

} // namespace
} // namespace Ondrel::Player
