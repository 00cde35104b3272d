#include "core/Localization/Currencies.h"
#include "core/Localization/NumberScripts.h"
#include "engine/Base/Errors.h"

#include <gtest/gtest.h>

namespace Ondrel::Core::Localization {
namespace {

TEST(NumberScripts, DigitsAndSeparatorsChangeAndTheRestStays) {
    using namespace StringExtensions;
    EXPECT_EQ(ToArabicNumbers("1,234.5", {".", ","}), "١٬٢٣٤٫٥");
    EXPECT_EQ(ToArabicNumbers("67.890,0", Culture("de-DE").Separators()), "٦٧٬٨٩٠٫٠");
    EXPECT_EQ(ToPersianNumbers("x-0123456789", {".", ","}), "x-۰۱۲۳۴۵۶۷۸۹");
    EXPECT_THROW(ToPersianNumbers("1", {".", ""}), ArgumentError);
}

TEST(Currencies, AnAmountIsWrittenAsTheCurrencysCountryWritesIt) {
    using namespace DecimalExtensions;
    EXPECT_EQ(ToCurrency({12345, 1}, "jpy"), "￥1,235");
    EXPECT_EQ(ToCurrencyNumber({-1234567, 3}, "ISK"), "-1.234,57");
    EXPECT_EQ(CulturesRegistry::GetCultureFor("Thb").Name(), "th-TH");
    EXPECT_THROW(ToCurrency({1}, "ABC"), KeyNotFoundError);
}

} // namespace
} // namespace Ondrel::Core::Localization
