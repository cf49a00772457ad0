// NumberFormatterTest.cpp: compact money text and grouped whole numbers over tables of values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/util/NumberFormatter.h"
#include "base/util/Utils.h"

namespace sinkhole {
namespace {

// Checks number texts against tables of expected strings. FormatNumber shortens an amount with a
// unit chosen by its power of a thousand, while ToFormatString writes the whole number in groups
// of three. Most checks pass a NumberLocale, so the machine's own settings do not matter to them;
// the last test replaces the shared current locale and has to reset it.
struct FormatCase {
    double value;
    const char* text;
};

TEST(NumberFormatterTest, FormatsTheTableOfAmounts) {
    const double inf = std::numeric_limits<double>::infinity();
    // The unit is chosen before rounding, so 999.996 reads "1000" and 999999 reads "1000K" instead
    // of moving up to the next unit. Amounts below 1, negative or not finite all give "0". At the
    // top end, the largest double is about 179.8 times 1e306, which is power 102 of a thousand and
    // so unit "dt".
    const FormatCase cases[] = {
        {0.5, "0"},          {0.0, "0"},
        {-3.0, "0"},         {-inf, "0"},
        {inf, "0"},          {std::nan(""), "0"},
        {1.0, "1"},          {999.0, "999"},
        {999.4, "999"},      {999.996, "1000"},
        {1000.0, "1K"},      {1234.0, "1.2K"},
        {1250.0, "1.3K"},    {12345.0, "12.3K"},
        {999999.0, "1000K"}, {1e6, "1M"},
        {2.5e6, "2.5M"},     {1e9, "1B"},
        {1e12, "1T"},        {999.99e12, "1000T"},
        {1e15, "1aa"},       {1e18, "1ab"},
        {1e90, "1az"},       {1e93, "1ba"},
        {1.5e303, "1.5ds"},  {std::numeric_limits<double>::max(), "179.8dt"},
    };
    const NumberLocale plain{",", "."};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormatter::FormatNumber(c.value, plain), c.text) << "value " << c.value;
    }
}

TEST(NumberFormatterTest, PowersOfThousandStartTheirUnitExactly) {
    // Just below a power stays in the lower unit; the power itself moves up, at every power a double holds.
    for (int n = 1; n <= 102; ++n) {
        // Parsing the text gives the double nearest to the power, while repeated multiplication
        // could drift by a bit. That matters because nextafter then tests the very next double
        // below, which must still report n - 1.
        const double power = std::strtod(("1e" + std::to_string(3 * n)).c_str(), nullptr);
        EXPECT_EQ(NumberFormatter::ThousandsExponent(power), n) << n;
        EXPECT_EQ(NumberFormatter::ThousandsExponent(std::nextafter(power, 0.0)), n - 1) << n;
    }
    // Letters begin at exponent 5, after K, M, B and T, and count in 26s: 30 - 5 = 25 gives "az",
    // and 31 - 5 = 26 turns the first letter to "ba".
    EXPECT_EQ(NumberFormatter::Unit(5), "aa");
    EXPECT_EQ(NumberFormatter::Unit(6), "ab");
    EXPECT_EQ(NumberFormatter::Unit(30), "az");
    EXPECT_EQ(NumberFormatter::Unit(31), "ba");
}

TEST(NumberFormatterTest, UsesTheLocaleDecimalSeparator) {
    const NumberLocale german{".", ","};
    EXPECT_EQ(NumberFormatter::FormatNumber(1234.0, german), "1,2K");
    // A zero decimal is dropped together with its separator, so this is not "1,0K".
    EXPECT_EQ(NumberFormatter::FormatNumber(1000.0, german), "1K");
}

TEST(ToFormatStringTest, GroupsWholeNumbers) {
    const NumberLocale plain{",", "."};
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{0}, plain), "0");
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{999}, plain), "999");
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{1000}, plain), "1,000");
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{-1234567}, plain), "-1,234,567");
    // The lowest 64-bit value has no positive counterpart in its own type, so simply negating it
    // to get the digits would overflow.
    EXPECT_EQ(Utils::ToFormatString(std::numeric_limits<std::int64_t>::min(), plain),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(Utils::ToFormatString(std::int32_t{123456}, plain), "123,456");
    // Halves round away from zero, for negative values too: -2.5 gives "-3". A value that rounds
    // to zero loses its sign.
    EXPECT_EQ(Utils::ToFormatString(1234.5, plain), "1,235");
    EXPECT_EQ(Utils::ToFormatString(-0.4, plain), "0");
    EXPECT_EQ(Utils::ToFormatString(-2.5, plain), "-3");
    // This is beyond the 64-bit integer range of about 9.2e18, so a double cannot be converted to
    // an integer first.
    EXPECT_EQ(Utils::ToFormatString(1e21, plain), "1,000,000,000,000,000,000,000");
    EXPECT_EQ(Utils::ToFormatString(std::nan(""), plain), "0");
    EXPECT_EQ(Utils::ToFormatString(std::numeric_limits<double>::infinity(), plain), "0");
    // A separator may be longer than one byte. The expected text is cut into pieces because a hex
    // escape takes in every hex digit after it, and the 2 of "234" would join \xA0.
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{1234567}, NumberLocale{"\xC2\xA0", ","}),
              "1\xC2\xA0"
              "234\xC2\xA0"
              "567");
}

TEST(NumberLocaleTest, CurrentCanBeReplacedAndReset) {
    // The current locale is shared by the whole process, so without the reset below later tests
    // would group with an apostrophe.
    NumberLocale::SetCurrent({"'", "."});
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{12345}), "12'345");
    NumberLocale::ResetCurrent();
    // This test process runs in a locale without grouping, which gets the defaults.
    const NumberLocale& fromEnvironment = NumberLocale::Current();
    EXPECT_FALSE(fromEnvironment.groupSeparator.empty());
    EXPECT_FALSE(fromEnvironment.decimalSeparator.empty());
}

}  // namespace
}  // namespace sinkhole
