#include "readers/ParseNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

using wellport::detail::ParseNumber;
using wellport::detail::ParseNumberWithExponent;
using wellport::detail::ParseWordWithExponent;

TEST(ParseNumber, ExampleTable) {
    const struct {
        const char* text;
        int result;
        double value;
    } cases[] = {
        {"42", 1, 42},
        {"-0.5", 1, -0.5},
        {"+.25", 1, 0.25},
        {"5.", 1, 5},
        // A sign or a point without a digit is no number.
        {"-", 0, -999.25},
        {"+", 0, -999.25},
        {".", 0, -999.25},
        {"-.", 0, -999.25},
        {" +.", 0, -999.25},
        {"-5", 1, -5},
        {"", 0, -999.25},
        {"  \t ", 0, -999.25},
        {"1.2.3", 0, -999.25},
        {"1e5", 0, -999.25},
        {"12 ", 0, -999.25},
        {"12345678901", 1, 12345678901.0},
        // Every digit counts, beyond the nine an integer accumulates.
        {"123456789.5", 1, 123456789.5},
        {"3.14159265358979", 1, 3.14159265358979},
        {"1003.123456", 1, 1003.123456},
        {"0.0000000001", 1, 1e-10},
        {" \t-999.25", 1, -999.25},
        {"1,5", 0, -999.25},
        {"-12345678901", 1, -12345678901.0},
        // Excess digits before the point: the rest must still be digits.
        {"12345678901.25", 1, 12345678901.25},
        {"12345678901.2x", 0, -999.25},
        {"12345678901.2.3", 0, -999.25},
        {"0000000000000042", 1, 42},
    };
    // The exponent variant reads every text without an exponent alike.
    for (const auto& c : cases) {
        const bool exponent = std::string(c.text).find('e') != std::string::npos;
        double value = 0;
        EXPECT_EQ(ParseNumber(&value, c.text), c.result) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
        if (exponent) continue;
        double withExponent = 0;
        EXPECT_EQ(ParseNumberWithExponent(&withExponent, c.text), c.result) << '"' << c.text << '"';
        EXPECT_EQ(withExponent, value) << '"' << c.text << '"';
    }
}

// Data words and the range items may be written with an exponent; other
// header values may not, so that a name such as 1E5 stays text.
TEST(ParseNumberWithExponent, ExponentForms) {
    const struct {
        const char* text;
        int result;
        double value;
    } cases[] = {
        {"1.5E-03", 1, 1.5e-3},
        {"2e5", 1, 2e5},
        {"1E5", 1, 1e5},
        {"-2.5e+2", 1, -250},
        {"+.5e1", 1, 5},
        {"5.E2", 1, 500},
        {" 	-9.9925E+02", 1, -999.25},
        {"12345678901e2", 1, 1234567890100},
        {"3.14159265358979e0", 1, 3.14159265358979},
        {"1e", 0, -999.25},
        {"1e+", 0, -999.25},
        {"e5", 0, -999.25},
        {".e5", 0, -999.25},
        {"-e5", 0, -999.25},
        {"1e5x", 0, -999.25},
        {"1e5 ", 0, -999.25},
        {"1e2.5", 0, -999.25},
        {"1.5D+03", 0, -999.25},
        {"inf", 0, -999.25},
        {"nan", 0, -999.25},
        {"0x1p3", 0, -999.25},
        // Beyond the range of a double, either way.
        {"1e400", 0, -999.25},
        {"-1.5E+309", 0, -999.25},
        {"1e-400", 0, -999.25},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseNumberWithExponent(&value, c.text), c.result) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
        double plain = 0;
        EXPECT_EQ(ParseNumber(&plain, c.text), 0) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, DigitStringsBeyondTheDoubleRangeAreNoNumber) {
    double value = 0;
    EXPECT_EQ(ParseNumber(&value, std::string(400, '9').c_str()), 0);
    EXPECT_EQ(value, -999.25);
    EXPECT_EQ(ParseNumberWithExponent(&value, ("-" + std::string(400, '9') + ".5").c_str()), 0);
    EXPECT_EQ(value, -999.25);
    EXPECT_EQ(ParseNumber(&value, std::string(300, '9').c_str()), 1);
    EXPECT_EQ(value, 1e300);
    // A fraction too small for a double reads as zero, as its digits say.
    EXPECT_EQ(ParseNumber(&value, ("0." + std::string(400, '0') + "1").c_str()), 1);
    EXPECT_EQ(value, 0.0);
}

// The digits are summed in a fast loop while a double holds their integer
// exactly (up to 2^53); beyond that, or with more fraction digits than the
// exact powers of ten reach, the whole text is converted. Either way the
// value is the correctly rounded one.
TEST(ParseNumber, AccumulatorBoundary) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"99999999", 99999999},
        {"100000000", 100000000},
        {"9999.9999", 99999999 / 1e4},
        {"12345.678901", 12345.678901},  // every digit counts
        {"-1234.56789", -123456789 / 1e5},
        {"0.00000000012345678", 12345678 / 1e17},
        {"00000000.99999999", 99999999 / 1e8},
        {"1234567.89", 123456789 / 1e2},
        {"9007199254740992", 9007199254740992.0},
        {"9007199254740993", 9007199254740993.0},
        {"900719925474.0993", 900719925474.0993},
        {"101000.0000", 101000},
        {"0.0000000000000000000001234567890", 1.23456789e-22},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseNumber(&value, c.text), 1) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    double value = 0;
    EXPECT_EQ(ParseNumber(&value, "12345.678901x"), 0);
    EXPECT_EQ(value, -999.25);
}

// Numbers of nine to seventeen significant digits, the point anywhere, read as
// the correctly rounded conversion of their text.
TEST(ParseNumber, LongDecimalsAreCorrectlyRounded) {
    std::mt19937_64 random(20251222);
    for (int i = 0; i < 200000; ++i) {
        const int numDigits = 9 + static_cast<int>(random() % 9);
        std::string text;
        for (int d = 0; d < numDigits; ++d) text += static_cast<char>('0' + random() % 10);
        text.insert(random() % (text.size() + 1), ".");
        if (random() % 2) text.insert(0, "-");
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        double value = 0;
        ASSERT_EQ(ParseNumber(&value, text.c_str()), 1) << text;
        ASSERT_EQ(value, expected) << text;
    }
}

// Every count of decimals divides by the same power of ten that std::pow
// gives, within the powers a double holds exactly and beyond them.
TEST(ParseNumber, DecimalsDivideByPowersOfTen) {
    for (int decimals = 0; decimals <= 30; ++decimals) {
        const std::string text = "7." + std::string(static_cast<std::size_t>(decimals), '0');
        const std::string tail = "0." + std::string(static_cast<std::size_t>(decimals), '0') + "3";
        double value = 0;
        ASSERT_EQ(ParseNumber(&value, text.c_str()), 1);
        EXPECT_EQ(value, 7.0);
        ASSERT_EQ(ParseNumber(&value, tail.c_str()), 1);
        EXPECT_EQ(value, 3.0 / std::pow(10.0, decimals + 1)) << tail;
    }
}

// A data word read in place, followed in its text by more words or a digit,
// gives what the whole rule gives the word alone: short and long, with and
// without an exponent, and the forms that are no number.
TEST(ParseNumber, AWordInPlaceReadsAsTheWordAlone) {
    for (const std::string word : {"0", "-1.5", "+2.", ".25", "-.5", "1500.2500", "123456789012345",
                                   "1234567890123456", "9007199254740993", "0.000012345678", "1.5E-03", "2e5", "-",
                                   "+", ".", "-.", "1.2.3", "12a", "1e", "1e+", "0.1234567890123456789012345"}) {
        const std::string text = word + "7 8";
        double inPlace = 0;
        double alone = 0;
        const int inPlaceResult = ParseWordWithExponent(&inPlace, std::string_view(text).substr(0, word.size()));
        EXPECT_EQ(inPlaceResult, ParseNumberWithExponent(&alone, word.c_str())) << word;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(inPlace), std::bit_cast<std::uint64_t>(alone)) << word;
    }
}
