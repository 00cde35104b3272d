#pragma once

#include <gmock/gmock.h>

/// Expects the statement to raise an error of the type whose message holds the text.
#define EXPECT_RAISES(statement, ErrorType, text)                                                                      \
    EXPECT_THAT([&] { static_cast<void>(statement); }, testing::ThrowsMessage<ErrorType>(testing::HasSubstr(text)))
