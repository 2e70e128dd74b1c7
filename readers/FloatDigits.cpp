// FloatDigits: a count of significant digits decides the usual word; any
// other goes through the shortest text of its float.
#include "readers/FloatDigits.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Six significant decimal digits survive a trip through a normal float and
// back, and no two such numbers share a float.
constexpr int kDigitsEveryFloatHolds = FLT_DIG;
// From here on a float holds whole numbers only, and its fixed-point text
// spells its whole value: 67571100 narrows to 67571104 and is written so.
constexpr double kFirstFloatWithoutFractions = 16777216.0;

// Whether the word has at most that many significant digits: leading zeros,
// the point and trailing zeros of the mantissa do not count.
bool HasFewDigits(std::string_view text) {
    int digits = 0;
    int trailingZeros = 0;
    for (const char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (c == '0' && digits == 0) continue;
        ++digits;
        trailingZeros = c == '0' ? trailingZeros + 1 : 0;
        if (digits - trailingZeros > kDigitsEveryFloatHolds) return false;
    }
    return true;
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
    // Below the normal floats the float keeps fewer digits than six.
    const double magnitude = std::fabs(value);
    if (magnitude >= FLT_MIN && magnitude < kFirstFloatWithoutFractions && HasFewDigits(text)) return true;
    if (value == 0) return true;
    return DoubleOfShortestFloat(static_cast<float>(value)) == value;
}

}  // namespace wellport::detail
