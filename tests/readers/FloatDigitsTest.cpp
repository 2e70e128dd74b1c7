// Whether a 32-bit float holds a data number as written: a table of the
// numbers field files carry, and the rule checked on many random numbers
// against the float printed with the decimals of the text.
#include "readers/FloatDigits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using wellport::detail::DoubleOfShortestFloat;
using wellport::detail::FloatKeepsNumber;

namespace {

double Read(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct DigitsCase {
    const char* text;
    bool keeps;
};

const DigitsCase kCases[] = {
    {"45.6000", true},          {"-999.25", true},     {"0.1234", true},        {"123.4567", true},
    {"16777216", true},         {"0", true},           {"-0.0000", true},       {"1.5E-03", true},
    {"20080725", false},        // a date written as a number
    {"1577836800.5", false},    // epoch seconds
    {"6543210.12", false},      // a northing
    {"2961.68446221064", false},
    {"1234.5678", false},       // its float's shortest text is 1234.5677
    {"0.30000001", true},       // its float rounds to it, though its shortest text is 0.3
    {"1339.2188", true},        // its float 1339.21875 is a tie, printed to the even neighbour
    {"1339.2187", false},       // the same float, the other neighbour
    {"1.2345e-44", false},      // below the normal floats fewer digits survive
    {"67571100", false},        // its float is 67571104
};

}  // namespace

TEST(FloatDigits, TellsTheNumbersAFloatHoldsAsWritten) {
    for (const DigitsCase& c : kCases) {
        EXPECT_EQ(FloatKeepsNumber(Read(c.text), c.text), c.keeps) << c.text;
    }
}

TEST(FloatDigits, AgreesWithTheFloatPrintedToTheDecimalsWritten) {
    std::mt19937_64 random(21);
    std::uniform_int_distribution<long long> mantissa(0, 999999999);
    std::uniform_int_distribution<int> decimals(-3, 9);
    for (int n = 0; n < 1000000; ++n) {
        char text[64];
        const int places = decimals(random);
        const long long digits = mantissa(random);
        std::snprintf(text, sizeof text, "%s%.*f", n % 2 ? "-" : "", places > 0 ? places : 0,
                      static_cast<double>(digits) / std::pow(10.0, places));
        const double value = Read(text);
        char back[64];
        std::snprintf(back, sizeof back, "%.*f", places > 0 ? places : 0,
                      static_cast<double>(static_cast<float>(value)));
        ASSERT_EQ(FloatKeepsNumber(value, text), std::string(back) == text) << text;
    }
}

TEST(FloatDigits, ShortestFloatTextIsTheNumberTheFloatStandsFor) {
    EXPECT_EQ(DoubleOfShortestFloat(45.6f), 45.6);
    EXPECT_EQ(DoubleOfShortestFloat(-999.25f), -999.25);
    EXPECT_EQ(DoubleOfShortestFloat(20080725.0f), 20080724.0);
}
