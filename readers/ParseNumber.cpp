// ParseNumber: accumulates the digits exactly in an integer, as long as a
// double holds it exactly, and divides by an exact power of ten, which gives
// the correctly rounded value; longer numbers and exponent forms go to
// std::from_chars, which is correctly rounded too and ignores the locale.
#include "readers/ParseNumber.h"

#include "external/WellModel.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <system_error>

namespace wellport::detail {

namespace {

// Once the accumulator exceeds this, the largest integer up to which a
// double holds every integer, the number takes the long path.
constexpr std::int64_t kAccumulatorFull = std::int64_t{1} << 53;
// A number of at most eight significant digits is divided by its power of ten
// however many fraction digits it has (leading zeros of the fraction).
constexpr std::int64_t kFewDigits = 99999999;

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

// Every function below reads the text [p, end) and nothing past end.
const char* SkipDigits(const char* p, const char* end) {
    while (p != end && IsDigit(*p)) ++p;
    return p;
}

// The sign goes on the double, so that -0.0000, the text of a negative value
// that rounds to zero, reads back as a negative zero and is written the same
// way again.
double Signed(bool negative, double magnitude) { return negative ? -magnitude : magnitude; }

// The correctly rounded value of the unsigned number text [first, last), or
// false when it lies beyond the range of a double.
bool ConvertExactly(const char* first, const char* last, bool negative, double* value) {
    double magnitude = 0;
    const auto result = std::from_chars(first, last, magnitude);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(magnitude)) return false;
    *value = Signed(negative, magnitude);
    return true;
}

// After the digits of a mantissa: an exponent mark, an optional sign and at
// least one digit, ending the text. True when that is what p starts.
bool ExponentEndsText(const char* p, const char* end) {
    if (p == end || (*p != 'e' && *p != 'E')) return false;
    ++p;
    if (p != end && (*p == '+' || *p == '-')) ++p;
    if (p == end || !IsDigit(*p)) return false;
    return SkipDigits(p, end) == end;
}

// Numbers whose digits fill the accumulator: digits is just after the sign.
// The whole text is converted exactly, every digit counted, so that a depth
// or a header number written with all the digits it needs reads back as the
// double it was written from.
int ParseLongNumber(double* value, const char* digits, const char* end, bool negative, bool exponentAllowed) {
    const char* integerEnd = SkipDigits(digits, end);
    const char* mantissaEnd = integerEnd != end && *integerEnd == '.' ? SkipDigits(integerEnd + 1, end) : integerEnd;
    if (mantissaEnd != end && !(exponentAllowed && ExponentEndsText(mantissaEnd, end))) return 0;
    return ConvertExactly(digits, end, negative, value) ? 1 : 0;
}

// Adds the digits from p on to accumulated and gives the end of them, or none
// once the accumulator is full.
const char* AccumulateDigits(const char* p, const char* end, std::int64_t& accumulated) {
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) return p;
        accumulated = accumulated * 10 + digit;
        if (accumulated > kAccumulatorFull) return nullptr;
    }
    return p;
}

int ReadNumber(double* value, const char* text, const char* end, bool exponentAllowed) {
    *value = TavPetrix::kNullValue;
    const char* p = text;
    while (p != end && (*p == ' ' || *p == '\t')) ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char* digits = p;

    // The usual number, whose digits never fill the accumulator, is read here;
    // one that fills it takes the whole rule from its first digit.
    std::int64_t accumulated = 0;
    p = AccumulateDigits(digits, end, accumulated);
    if (p == nullptr) return ParseLongNumber(value, digits, end, negative, exponentAllowed);
    bool anyDigit = p > digits;
    const char* fraction = p;
    if (p != end && *p == '.') {
        fraction = p + 1;
        p = AccumulateDigits(fraction, end, accumulated);
        if (p == nullptr) return ParseLongNumber(value, digits, end, negative, exponentAllowed);
        anyDigit = anyDigit || p > fraction;
    }
    // A sign or a point alone, or a sign and a point, is no number.
    if (!anyDigit) return 0;
    if (p != end) {
        if (!exponentAllowed || !ExponentEndsText(p, end)) return 0;
        return ConvertExactly(digits, end, negative, value) ? 1 : 0;
    }
    // Beyond the exact powers of ten the quotient is correctly rounded no
    // more; such a number of more digits is converted as a whole.
    const std::int64_t fractionDigits = p - fraction;
    if (accumulated > kFewDigits && fractionDigits >= static_cast<std::int64_t>(std::size(kExactPowersOfTen))) {
        return ConvertExactly(digits, p, negative, value) ? 1 : 0;
    }
    *value = Signed(negative, static_cast<double>(accumulated) / PowerOfTen(fractionDigits));
    return 1;
}

// A C string's text ends at its NUL.
const char* EndOf(const char* text) { return text + std::strlen(text); }

}  // namespace

int ParseNumber(double* value, const char* text) { return ReadNumber(value, text, EndOf(text), false); }

int ParseNumberWithExponent(double* value, const char* text) { return ReadNumber(value, text, EndOf(text), true); }

int ParseWordWithExponent(double* value, std::string_view word) {
    int decimals = 0;
    if (ParsePlainWord(word, *value, decimals)) return 1;
    return ReadNumber(value, word.data(), word.data() + word.size(), true);
}

}  // namespace wellport::detail
