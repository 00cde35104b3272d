/*
 * Checks Base64 both ways for texts with two, one and no padding signs, and that decoding throws
 * on missing, surplus or misplaced padding and on foreign characters.
 */
#include "engine/Base/Errors.h"
#include "engine/Storage/Base64.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Base64, HandlesEveryPaddingAndRejectsAnythingElse) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm8!", "Zm-_"})
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
}

} // namespace
} // namespace Engine
