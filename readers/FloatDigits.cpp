// FloatDigits: the digits of the usual word decide from the text and a few
// float roundings; any other word goes through the shortest text of its float.
#include "readers/FloatDigits.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Six significant decimal digits survive a trip through a normal float and
// back, and no two such numbers share a float.
constexpr int kDigitsEveryFloatHolds = FLT_DIG;
// The shortest text of a float has at most nine significant digits.
constexpr int kMostFloatDigits = 9;
// From here on a float holds whole numbers only, and its fixed-point text
// spells its whole value: 67571100 narrows to 67571104 and is written so.
constexpr double kFirstFloatWithoutFractions = 16777216.0;
constexpr int kMostDecimals = 22;
constexpr double kPowersOfTen[kMostDecimals + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal word as units of 10^-decimals without trailing zeros, and
// its count of significant digits; false for an exponent form or a word of
// more digits than a float can show.
struct Digits {
    std::int64_t units = 0;
    int decimals = 0;
    int count = 0;
};

bool ReadDigits(std::string_view text, Digits& digits) {
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (c == '+' || c == '-') continue;
        if (c < '0' || c > '9') return false;
        if (afterPoint) ++digits.decimals;
        if (digits.count == 0 && c == '0') continue;
        if (++digits.count > kMostFloatDigits + 8) return false;
        digits.units = digits.units * 10 + (c - '0');
    }
    while (digits.count > 0 && digits.units % 10 == 0) {
        digits.units /= 10;
        --digits.decimals;
        --digits.count;
    }
    return digits.decimals >= -kMostDecimals && digits.decimals <= kMostDecimals;
}

// units * 10^-decimals, correctly rounded (units and the power are exact).
double ValueOf(std::int64_t units, int decimals) {
    const double whole = static_cast<double>(units);
    return decimals >= 0 ? whole / kPowersOfTen[decimals] : whole * kPowersOfTen[-decimals];
}

enum class Answer { Yes, No, Unsure };

// Whether the shortest text of the float of a number of seven to nine
// significant digits is the number itself: no number of fewer digits narrows
// to the same float, and no neighbour of as many digits lies nearer to it.
// A neighbour about as near (a tie, which the shortest text breaks by its
// last digit) leaves it unsure.
Answer ShortestTextIsTheNumber(const Digits& digits, double magnitude) {
    const float nearest = static_cast<float>(magnitude);
    const auto narrowsToIt = [&](std::int64_t units) {
        return static_cast<float>(ValueOf(units, digits.decimals)) == nearest;
    };
    const std::int64_t shorterBelow = digits.units - digits.units % 10;
    if (narrowsToIt(shorterBelow) || narrowsToIt(shorterBelow + 10)) return Answer::No;
    const double distance = std::fabs(magnitude - static_cast<double>(nearest));
    const double nearlyEqual = distance * 1e-6;
    for (const std::int64_t neighbour : {digits.units - 1, digits.units + 1}) {
        if (!narrowsToIt(neighbour)) continue;
        const double other = std::fabs(ValueOf(neighbour, digits.decimals) - static_cast<double>(nearest));
        if (std::fabs(other - distance) <= nearlyEqual) return Answer::Unsure;
        if (other < distance) return Answer::No;
    }
    return Answer::Yes;
}

}  // namespace

namespace wellport::detail {

double DoubleOfShortestFloat(float value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    double read = value;
    std::from_chars(text, written.ptr, read);
    return read;
}

bool FloatKeepsNumber(double value, std::string_view text) {
    if (value == 0) return true;
    const double magnitude = std::fabs(value);
    // Below the normal floats a float keeps fewer digits than six; from 2^24
    // on it is written as its whole value.
    Digits digits;
    if (magnitude >= FLT_MIN && magnitude < kFirstFloatWithoutFractions && ReadDigits(text, digits)) {
        if (digits.count <= kDigitsEveryFloatHolds) return true;
        if (digits.count > kMostFloatDigits) return false;
        const Answer answer = ShortestTextIsTheNumber(digits, magnitude);
        if (answer != Answer::Unsure) return answer == Answer::Yes;
    }
    return DoubleOfShortestFloat(static_cast<float>(value)) == value;
}

}  // namespace wellport::detail
