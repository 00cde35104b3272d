/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which need the output size
 * worked out beforehand.
 */
#include "engine/Storage/Base64.h"

#include "engine/Base/Errors.h"

#include <openssl/evp.h>

namespace Engine::Base64 {
namespace {

constexpr std::size_t BytesPerGroup = 3;
constexpr std::size_t DigitsPerGroup = 4;
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The encoder also writes a closing zero, one past the computed size, where the string has its own
// terminator.
std::string Convert(decltype(EVP_EncodeBlock) convert, std::string_view input, std::size_t outputSize) {
    std::string output(outputSize, '\0');
    convert(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
            static_cast<int>(input.size()));
    return output;
}

} // namespace

std::string Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes take 2 groups, so 8 digits.
    return Convert(EVP_EncodeBlock, bytes, (bytes.size() + BytesPerGroup - 1) / BytesPerGroup * DigitsPerGroup);
}

std::string Decode(std::string_view text) {
    // OpenSSL would take padding anywhere, and decode it as zeros.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(Alphabet), text.size()));
    // Whatever follows the last leading digit must be nothing, one "=" or two.
    if (text.size() % DigitsPerGroup != 0 || !std::string_view("==").starts_with(padding))
        throw FormatError("The text is not valid Base64.");
    std::string bytes = Convert(EVP_DecodeBlock, text, text.size() / DigitsPerGroup * BytesPerGroup);
    // Each padding sign stands for one surplus byte: "QQ==" decodes to 3, of which 1 is kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Engine::Base64
