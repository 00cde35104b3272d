/*
 * Encrypts and decrypts whole strings with OpenSSL. Each object holds one context per direction
 * with its key already set, and every run reuses it. A run changes the context, so two threads
 * must not run the same direction of one object at once.
 */
#include "engine/Storage/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Engine {
namespace {

constexpr std::size_t BlockSize = 16;
constexpr int SameDirection = -1;

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void CheckCipher(bool hasSucceeded, const char* problem) {
    if (hasSucceeded)
        return;
    // What is left in OpenSSL's queue would be blamed on the next secure connection.
    ERR_clear_error();
    throw CryptographicError(problem);
}

} // namespace

Aes::Aes(std::string_view key) : encryptor(MakeContext(key, true)), decryptor(MakeContext(key, false)) {}

Aes::Context Aes::MakeContext(std::string_view key, bool encrypts) {
    if (key.size() != KeySize)
        throw ArgumentError("The key must have 32 bytes.", "key");
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The context is tested first, so that a failed allocation raises the error before OpenSSL is
    // given a null context.
    CheckCipher(context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, AsBytes(key), nullptr, encrypts),
                "AES is not available.");
    return context;
}

std::string Aes::Run(const Context& context, std::string_view input) {
    // Padding adds 1 to 16 bytes, so one extra block is always enough.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The nulls and the -1 keep the cipher, key and direction, so this only clears what an earlier
    // run left, even one that failed.
    CheckCipher(EVP_CipherInit_ex(context.get(), nullptr, nullptr, nullptr, nullptr, SameDirection) &&
                    EVP_CipherUpdate(context.get(), out, &bodySize, AsBytes(input), static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize),
                "Padding is invalid and cannot be removed.");
    // For 5 bytes to encrypt, 21 were reserved and 16 are kept.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace Engine
