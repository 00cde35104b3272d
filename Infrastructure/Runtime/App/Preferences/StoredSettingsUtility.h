#pragma once

#include "Infrastructure/Runtime/App/Preferences/TextForm.h"
#include "engine/Storage/KeyValueStore.h"

#include <string>
#include <string_view>

/// The forms in which durable values lie in the engine's store.
///
/// Nothing here saves. A read gives the default for an absent key or an empty entry; a damaged entry raises an error
/// and stays as it is.
namespace Ondrel::Player::StoredSettingsUtility {

void WriteEncryptedText(std::string_view key, std::string_view text);
std::string ReadEncryptedText(std::string_view key, std::string_view defaultText);

void WriteEncryptedInt(std::string_view key, int value);
int ReadEncryptedInt(std::string_view key, int defaultValue);

bool HasEncryptedKey(std::string_view key);

void WriteFlag(std::string_view key, bool value);
bool ReadFlag(std::string_view key, bool defaultValue);

void WriteDateTime(std::string_view key, KindedDateTime value);
KindedDateTime ReadDateTime(std::string_view key, KindedDateTime defaultValue);

/// The same, in universal time.
void WriteDateTime(std::string_view key, Engine::DateTime utc);
Engine::DateTime ReadDateTime(std::string_view key, Engine::DateTime defaultValue);

void WriteEnumName(std::string_view key, Engine::ScopedEnum auto value) {
    Engine::KeyValueStore::Current().SetString(key, TextForm::Of(value));
}

namespace Detail {

template <class T>
T ReadPlainText(std::string_view key, T defaultValue) {
    const std::string text = Engine::KeyValueStore::Current().GetString(key);
    return text.empty() ? defaultValue : TextForm::Parse<T>(text);
}

} // namespace Detail

template <Engine::ScopedEnum E>
E ReadEnumName(std::string_view key, E defaultValue) {
    return Detail::ReadPlainText(key, defaultValue);
}

} // namespace Ondrel::Player::StoredSettingsUtility
