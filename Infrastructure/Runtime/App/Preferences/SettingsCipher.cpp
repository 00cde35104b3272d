/*
 * Turns text into Base64 of its AES ciphertext and back, using one process-wide cipher for both
 * directions. Its key comes from the build configuration and is checked before the cipher is
 * built.
 */
#include "Infrastructure/Runtime/App/Preferences/SettingsCipher.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Device/BuildConfig.h"
#include "engine/Storage/Aes.h"
#include "engine/Storage/Base64.h"

#include <algorithm>

namespace Ondrel::Player::SettingsCipher {
namespace {

std::string ConfiguredKey() {
    const Engine::JsonNode setting = Engine::BuildConfig::Get("cipherKey");
    std::string key = setting.Text();
    // The parameter is unsigned because, where `char` is signed, bytes from 0x80 up would be
    // negative and pass the test.
    const auto isAscii = [](unsigned char c) { return c < 0x80; };
    if (key.size() != Engine::Aes::KeySize || !std::ranges::all_of(key, isAscii))
        setting.Fail("expected exactly 32 ASCII characters");
    return key;
}

struct Cipher {
    Engine::Aes aes{ConfiguredKey()};
};

} // namespace

std::string EncryptText(std::string_view text) {
    return Engine::Base64::Encode(Engine::ProcessWide<Cipher>().aes.Encrypt(text));
}

std::string DecryptText(std::string_view text) {
    return Engine::ProcessWide<Cipher>().aes.Decrypt(Engine::Base64::Decode(text));
}

} // namespace Ondrel::Player::SettingsCipher
