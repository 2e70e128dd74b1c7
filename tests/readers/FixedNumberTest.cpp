// The fixed-point formatter against the C library's "%*.4f": hard cases by
// name, then a few million floats and doubles drawn at random. The sweep over
// every float is the opt-in program wellport-format-sweep.
#include "readers/FixedNumber.h"
#include "readers/ParseNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

using wellport::detail::ParseNumber;
using wellport::detail::PutFixed4;
using wellport::detail::AppendFixed;
using wellport::detail::PutShortestFixed;
using wellport::detail::ShortestFixedLength;
using wellport::detail::PutFixedAtLeast4;
using wellport::detail::kFixed4MaxChars;
using wellport::detail::kShortestMaxChars;

namespace {

std::string Expected(double value, int width) {
    char text[kFixed4MaxChars + 1];
    const int length = std::snprintf(text, sizeof text, "%*.4f", width, value);
    return std::string(text, static_cast<std::size_t>(length));
}

std::string Written(double value, int width) {
    char text[kFixed4MaxChars];
    return std::string(text, PutFixed4(text, value, width));
}

// The first value whose text differs in one of the writers' widths, or none.
std::string FirstMismatch(double value) {
    for (int width : {0, 9, 10}) {
        if (Written(value, width) != Expected(value, width)) {
            char text[64];
            std::snprintf(text, sizeof text, "%a width %d", value, width);
            return text;
        }
    }
    return {};
}

}  // namespace

TEST(PutFixed4, HardCases) {
    const double cases[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 45.6, 2.35, -999.25, 1000.0, 12345.6789,
        // Exact ties at the fifth decimal round to even: 1/32 is 0.03125.
        0.03125, 0.09375, -0.03125, 1.00005, 2.00015, 0.00005, 0.000049999999999999996, 0.00015,
        // Tiny values keep the sign of a negative zero.
        -1e-300, 1e-300, std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
        // Around the limit of the exact path and of the writers' 1e20.
        999999999999999.9, 1e15, -1e15, 1e20, std::nextafter(1e20, 0.0), 3e20, 1.7976931348623157e308,
        -1.7976931348623157e308, static_cast<double>(std::numeric_limits<float>::max()),
        static_cast<double>(-std::numeric_limits<float>::max()),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
        // Depths reached by repeated additions of 0.1.
        1999.9999999991178, 0.30000000000000004, 20999.900000000001,
        // Wide numbers need more than a field of ten.
        123456.78905, -12345.67885, 99999.99995, 9999.99995,
    };
    for (double value : cases) EXPECT_EQ(FirstMismatch(value), "") << value;
}

TEST(PutFixed4, RandomFloatsAndDoubles) {
    std::mt19937_64 random(20240611);
    int mismatches = 0;
    for (int i = 0; i < 300000 && mismatches < 5; ++i) {
        // Every float bit pattern is equally likely.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        const std::string mismatch = FirstMismatch(f);
        if (!mismatch.empty()) ++mismatches;
        EXPECT_EQ(mismatch, "");
    }
    for (int i = 0; i < 30000 && mismatches < 5; ++i) {
        // Doubles of every magnitude; the huge ones make the C library slow.
        const std::string mismatch = FirstMismatch(std::bit_cast<double>(random()));
        if (!mismatch.empty()) ++mismatches;
        EXPECT_EQ(mismatch, "");
    }
    for (int i = 0; i < 300000 && mismatches < 5; ++i) {
        // Doubles near numbers of four decimals, as depths and log values are.
        const double value =
            static_cast<double>(static_cast<std::int64_t>(random() % 2000000000) - 1000000000) / 1e4 +
            static_cast<double>(static_cast<std::int64_t>(random() % 2001) - 1000) * 1e-13;
        const std::string mismatch = FirstMismatch(value);
        if (!mismatch.empty()) ++mismatches;
        EXPECT_EQ(mismatch, "");
    }
}

TEST(PutFixed4, AppendFixedAddsTheSameText) {
    std::string text = "x";
    AppendFixed(text, -2.5, 10);
    AppendFixed(text, 0.03125, 0);
    EXPECT_EQ(text, "x   -2.50000.0312");
}

namespace {

template <typename Number>
std::string Shortest(Number value, int width) {
    char text[kShortestMaxChars];
    return std::string(text, PutShortestFixed(text, value, width));
}

template <typename Number>
std::string AtLeast4(Number value, int width) {
    char text[kShortestMaxChars];
    return std::string(text, PutFixedAtLeast4(text, value, width));
}

}  // namespace

TEST(PutShortestFixed, WritesTheFewestDigitsThatReadBackWithoutAnExponent) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {1000, "1000"}, {1000.3048, "1000.3048"}, {16389.9616, "16389.9616"}, {0.00001, "0.00001"},
        {-0.0, "-0"},   {1e20, "100000000000000000000"}, {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : doubles) EXPECT_EQ(Shortest(c.value, 0), c.text) << c.text;
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.6261507f, "0.6261507"}, {0.00004f, "0.00004"}, {45.6f, "45.6"}, {-999.25f, "-999.25"},
        // As long as the round text, so the float's exact digits.
        {3e20f, "300000006012263202816"}, {1e-7f, "0.0000001"}, {16777216.0f, "16777216"},
    };
    for (const auto& c : floats) EXPECT_EQ(Shortest(c.value, 0), c.text) << c.text;
    EXPECT_EQ(Shortest(45.6f, 9), "     45.6");
    EXPECT_EQ(Shortest(0.6261507f, 3), "0.6261507");  // a wider text takes its room
}

// Log values (magnitudes from 2^-14 to 2^14, texts of four decimals or
// fewer) take a way of integer arithmetic; its texts and lengths must be the
// standard library's, most of all where that way hands over: at the ends of
// its magnitudes, at powers of two (whose gap below is half), at floats
// midway between two multiples of 10^-4, and at widths of up to a field's.
// (The benchmark's format sweep compares every float.)
TEST(PutShortestFixed, LogValuesGiveTheStandardLibrarysText) {
    std::vector<float> floats = {0.0f, -0.0f, 1024.03125f, -1024.03125f, 0.03125f, 9999.9999f, 1234.5678f, 45.6f};
    for (const float start : {0x1p-14f, 0x1p-13f, 0.5f, 1.0f, 1024.0f, 2048.0f, 8192.0f, 16384.0f, 9999.9999f}) {
        float f = start;
        for (int i = 0; i < 4000; ++i) f = std::nextafter(f, 0.0f);
        for (int i = 0; i < 8000; ++i, f = std::nextafter(f, 1e30f)) {
            floats.push_back(f);
            floats.push_back(-f);
        }
    }
    std::mt19937_64 random(20260102);
    for (int i = 0; i < 200000; ++i) {
        const double value = static_cast<double>(random() % 200000000) / 1e4 - 1000;
        floats.push_back(static_cast<float>(value));
    }
    int mismatches = 0;
    for (const float f : floats) {
        char text[64];
        const std::string want(text, std::to_chars(text, text + sizeof text, f, std::chars_format::fixed).ptr);
        const std::string padded = std::string(want.size() < 24 ? 24 - want.size() : 0, ' ') + want;
        const bool same = Shortest(f, 0) == want && Shortest(f, 24) == padded &&
                          ShortestFixedLength(f) == static_cast<int>(want.size());
        if (!same && ++mismatches <= 5) ADD_FAILURE() << want << " as " << Shortest(f, 0);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PutFixedAtLeast4, KeepsFourDecimalsUnlessTheValueNeedsMore) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1000, "1000.0000"},           {45.6, "45.6000"},      {-999.25, "-999.2500"},
        {45.123456789, "45.123456789"}, {0.000012345, "0.000012345"}, {-12.34567, "-12.34567"},
        {0.00005, "0.00005"},          {1e17, "100000000000000000.0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(AtLeast4(c.value, 0), c.text) << c.text;
    EXPECT_EQ(AtLeast4(-9999.99f, 0), "-9999.9902");  // four decimals read back as the same float
    EXPECT_EQ(AtLeast4(0.6261507f, 0), "0.6261507");
    EXPECT_EQ(AtLeast4(1000.5, 10), " 1000.5000");
}

TEST(PutShortestFixed, FloatsReadBackThroughTheDataParser) {
    // What a save writes with exact numbers, the LAS reader parses as a double
    // and stores as a float: that must be the float written.
    std::mt19937_64 random(20240612);
    int mismatches = 0;
    for (int i = 0; i < 300000 && mismatches < 5; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(f)) continue;
        double read = 0;
        const std::string text = Shortest(f, 0);
        const bool same = ParseNumber(&read, text.c_str()) == 1 && static_cast<float>(read) == f;
        if (!same) ++mismatches;
        EXPECT_TRUE(same) << text;
    }
}
