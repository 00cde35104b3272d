#pragma once

#include "engine/Base/Errors.h"

#include <memory>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace Engine {

class CryptographicError : public Error {
public:
    using Error::Error;
};

/// AES-256 in ECB mode with PKCS#7 padding: the same bytes always give the same result.
class Aes {
public:
    static constexpr std::size_t KeySize = 32;

    explicit Aes(std::string_view key);

    std::string Encrypt(std::string_view bytes) { return Run(encryptor, bytes); }

    /// Raises a `CryptographicError` when the bytes do not decrypt to valid padding.
    std::string Decrypt(std::string_view bytes) { return Run(decryptor, bytes); }

private:
    using Context = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;

    static Context MakeContext(std::string_view key, bool encrypts);
    static std::string Run(const Context& context, std::string_view input);

    Context encryptor;
    Context decryptor;
};

} // namespace Engine
