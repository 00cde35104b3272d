/*
 * Reads and writes durable values directly in the engine's store, in two forms. Encrypted entries
 * lie under an encrypted key, and `WritePayload` and `ReadPayload` alone know their layout. Flags
 * and date-times lie readable under plain keys, the date-times in the form that `TextForm` gives
 * them.
 */
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"

#include "Infrastructure/Runtime/App/Preferences/EncryptedPreferencesDecorator.h"
#include "Infrastructure/Runtime/App/Preferences/SettingsCipher.h"
#include "engine/Storage/Base64.h"

#include <climits>

namespace Ondrel::Player::StoredSettingsUtility {
namespace {

using Engine::KeyValueStore;
using ValuePrefix = EncryptedPreferencesDecorator::ValuePrefix;

constexpr std::size_t IntSize = 4;

// An entry is the type digit followed by the encrypted payload, so a text starts with 2, the third
// enumerator counted from 0. The digit must stay a single character, because `ReadPayload` drops
// exactly one.
void WritePayload(std::string_view key, ValuePrefix type, std::string_view payload) {
    KeyValueStore::Current().SetString(EncryptedPreferencesDecorator::EncryptKey(key),
                                       std::to_string(static_cast<int>(type)) + SettingsCipher::EncryptText(payload));
}

/// The type digit is dropped unread.
std::optional<std::string> ReadPayload(std::string_view key) {
    const std::string entry = KeyValueStore::Current().GetString(EncryptedPreferencesDecorator::EncryptKey(key));
    // An empty text is still written with its digit, so an empty entry cannot stand for one.
    if (entry.empty())
        return std::nullopt;
    return SettingsCipher::DecryptText(std::string_view(entry).substr(1));
}

// Puts the lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00.
std::string ToLittleEndian(int value) {
    std::string bytes;
    for (std::size_t index = 0; index < IntSize; ++index)
        bytes += static_cast<char>(value >> (index * CHAR_BIT));
    return bytes;
}

int FromLittleEndian(std::string_view bytes) {
    // Only a short input is refused; bytes after the fourth are ignored.
    if (bytes.size() < IntSize)
        throw Engine::ArgumentError("A stored integer has fewer than four bytes.");
    // Each byte is widened as unsigned, since a negative `char` would set all the higher bits as
    // well.
    int value = 0;
    for (std::size_t index = 0; index < IntSize; ++index)
        value |= static_cast<unsigned char>(bytes[index]) << (index * CHAR_BIT);
    return value;
}

} // namespace

void WriteEncryptedText(std::string_view key, std::string_view text) {
    WritePayload(key, ValuePrefix::String, text);
}

std::string ReadEncryptedText(std::string_view key, std::string_view defaultText) {
    return ReadPayload(key).value_or(std::string(defaultText));
}

void WriteEncryptedInt(std::string_view key, int value) {
    // The payload is itself Base64 text, so an integer is encoded twice: once inside the
    // encryption and once around it.
    WritePayload(key, ValuePrefix::Int, Engine::Base64::Encode(ToLittleEndian(value)));
}

int ReadEncryptedInt(std::string_view key, int defaultValue) {
    const auto payload = ReadPayload(key);
    return payload ? FromLittleEndian(Engine::Base64::Decode(*payload)) : defaultValue;
}

bool HasEncryptedKey(std::string_view key) {
    return KeyValueStore::Current().HasKey(EncryptedPreferencesDecorator::EncryptKey(key));
}

void WriteFlag(std::string_view key, bool value) {
    KeyValueStore::Current().SetInt(key, value ? 1 : 0);
}

bool ReadFlag(std::string_view key, bool defaultValue) {
    // Any stored number other than 0 reads as true.
    return KeyValueStore::Current().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void WriteDateTime(std::string_view key, KindedDateTime value) {
    KeyValueStore::Current().SetString(key, TextForm::Of(value));
}

KindedDateTime ReadDateTime(std::string_view key, KindedDateTime defaultValue) {
    return Detail::ReadPlainText(key, defaultValue);
}

void WriteDateTime(std::string_view key, Engine::DateTime utc) {
    WriteDateTime(key, KindedDateTime{utc, DateTimeKind::Utc});
}

Engine::DateTime ReadDateTime(std::string_view key, Engine::DateTime defaultValue) {
    // The kind is dropped: an entry written with an offset comes back as the same moment in
    // universal time.
    return Detail::ReadPlainText(key, defaultValue);
}

} // namespace Ondrel::Player::StoredSettingsUtility
