// ParseNumber: accumulates at most nine significant digits exactly in an
// integer; longer integer parts go to the standard library's correctly
// rounded conversion, which, unlike the C library's, ignores the locale.
#include "readers/ParseNumber.h"

#include <wellport/readers/NumericHelpers.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Once the accumulator exceeds this, further digits are not accumulated.
constexpr std::int64_t kAccumulatorFull = 99999999;

// The powers of ten that a double holds exactly: the same values that
// std::pow gives for them, without its cost for every number of a data block.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double PowerOfTen(std::int64_t exponent) {
    if (exponent < static_cast<std::int64_t>(std::size(kExactPowersOfTen))) {
        return kExactPowersOfTen[exponent];
    }
    return std::pow(10.0, static_cast<double>(exponent));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool OnlyDigits(const char* p) {
    for (; *p != '\0'; ++p) {
        if (!IsDigit(*p)) return false;
    }
    return true;
}

// The sign goes on the double, so that -0.0000, the text of a negative value
// that rounds to zero, reads back as a negative zero and is written the same
// way again.
double Signed(bool negative, double magnitude) { return negative ? -magnitude : magnitude; }

// The value of a number already checked to be an optional sign, digits and at
// most one point; one too large for a double is an infinity of its sign.
double ConvertChecked(const char* numberStart) {
    const char* first = *numberStart == '+' ? numberStart + 1 : numberStart;
    const char* last = first + std::strlen(first);
    double value = 0;
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        value = *first == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
}

// The whole rule, for numbers whose digits fill the accumulator: p is just
// after the sign, numberStart at the sign or the first digit.
int ParseLongNumber(double* value, const char* numberStart, const char* p, bool negative) {
    std::int64_t accumulated = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t excessDigits = 0;
    bool pointSeen = false;
    bool full = false;
    for (; *p != '\0'; ++p) {
        if (IsDigit(*p)) {
            if (full) {
                ++excessDigits;
                continue;
            }
            if (pointSeen) ++fractionDigits;
            accumulated = accumulated * 10 + (*p - '0');
            if (accumulated > kAccumulatorFull) full = true;
        } else if (*p == '.') {
            if (pointSeen) return 0;
            if (excessDigits > 0) {
                // Too large for the accumulator; the rest must still be digits.
                if (!OnlyDigits(p + 1)) return 0;
                *value = ConvertChecked(numberStart);
                return 1;
            }
            pointSeen = true;
        } else {
            return 0;
        }
    }

    if (!pointSeen && excessDigits > 0) {
        *value = ConvertChecked(numberStart);
        return 1;
    }
    const double magnitude = pointSeen ? static_cast<double>(accumulated) / PowerOfTen(fractionDigits)
                                       : static_cast<double>(accumulated);
    *value = Signed(negative, magnitude);
    return 1;
}

}  // namespace

int ParseNumber(double* value, const char* text) {
    *value = kNullValue;
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') return 0;
    const char* numberStart = p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;

    // The usual number, whose digits never fill the accumulator, in two tight
    // loops; one that fills it takes the whole rule from its first digit.
    std::int64_t accumulated = 0;
    for (; IsDigit(*p); ++p) {
        accumulated = accumulated * 10 + (*p - '0');
        if (accumulated > kAccumulatorFull) return ParseLongNumber(value, numberStart, digits, negative);
    }
    if (*p == '\0') {
        *value = Signed(negative, static_cast<double>(accumulated));
        return 1;
    }
    if (*p != '.') return 0;
    const char* fraction = ++p;
    for (; IsDigit(*p); ++p) {
        accumulated = accumulated * 10 + (*p - '0');
        if (accumulated > kAccumulatorFull) return ParseLongNumber(value, numberStart, digits, negative);
    }
    if (*p != '\0') return 0;
    *value = Signed(negative, static_cast<double>(accumulated) / PowerOfTen(p - fraction));
    return 1;
}
