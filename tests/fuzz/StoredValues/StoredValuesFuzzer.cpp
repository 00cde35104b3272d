/*
 * Feeds arbitrary text to the readers of stored settings and remote configuration, which may
 * succeed or throw Error; another exception escapes and ends the run. The same input is tried as
 * plain text, as an encrypted entry and as a JSON answer.
 */
#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Hosted/RuntimeConfig.h"

#include <cstdint>

namespace {

using namespace Engine;
using namespace Ondrel::Player;

/// A reader may refuse its input with one of our errors, and in no other way.
void MayRefuse(auto read) {
    try {
        read();
    } catch (const Error&) {
        // The input was refused.
    }
}

// Each type is tried on its own, so a refusal by one doesn't spare the rest, and a parsed value
// must also be writable as text.
template <class... Types>
void ReadTextForms(std::string_view text) {
    (MayRefuse([&] { TextForm::Of(TextForm::Parse<Types>(text)); }), ...);
}

void ReadEncrypted(std::string_view text) {
    // Here the input takes the place of the ciphertext; below it is encrypted properly, so it gets
    // past decryption to the number parser.
    KeyValueStore::Current().SetString(EncryptedPreferencesDecorator::EncryptKey("entry"), std::string(text));
    MayRefuse([] { StoredSettingsUtility::ReadEncryptedText("entry", ""); });
    StoredSettingsUtility::WriteEncryptedText("payload", text);
    MayRefuse([] { StoredSettingsUtility::ReadEncryptedInt("payload", 0); });
}

void ReadRemoteAnswer(const std::string& text) {
    const RuntimeConfig config(JsonNode::Parse(text, "the answer"), ConfigOrigin::Remote);
    for (const std::string& key : config.Keys()) {
        config.GetBool(key, false);
        config.GetInt(key, 0);
        config.GetString(key, "");
        config.GetJson(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    ReadTextForms<bool, std::int64_t, double, KindedDateTime, TimeSpan, DateTimeKind>(text);
    ReadEncrypted(text);
    MayRefuse([&] { ReadRemoteAnswer(text); });
    // Wrapped as the settings of an answer, the input can reach the getters without supplying the
    // outer object itself.
    MayRefuse([&] { ReadRemoteAnswer(R"({"environmentId": "", "assignmentId": "", "settings": )" + text + "}"); });
    return 0;
}
