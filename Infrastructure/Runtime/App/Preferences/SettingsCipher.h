#pragma once

#include <string>
#include <string_view>

/// Encrypts texts under the build's "cipherKey". The same text always gives the same result, which is what lets an
/// encrypted key name be computed again.
namespace Ondrel::Player::SettingsCipher {

std::string EncryptText(std::string_view text);

/// Raises a `FormatError` for a text that is not Base64, and a `CryptographicError` for one that does not decrypt.
std::string DecryptText(std::string_view text);

} // namespace Ondrel::Player::SettingsCipher
