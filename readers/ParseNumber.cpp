// ParseNumber: accumulates at most nine significant digits exactly in an
// integer; longer integer parts go to the C library's conversion.
#include "readers/ParseNumber.h"

#include <wellport/readers/NumericHelpers.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool OnlyDigits(const char* p) {
    for (; *p != '\0'; ++p) {
        if (!IsDigit(*p)) return false;
    }
    return true;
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
            if (accumulated > 99999999) full = true;
        } else if (*p == '.') {
            if (pointSeen) return 0;
            if (excessDigits > 0) {
                // Too large for the accumulator; the rest must still be digits.
                if (!OnlyDigits(p + 1)) return 0;
                *value = std::strtod(numberStart, nullptr);
                return 1;
            }
            pointSeen = true;
        } else {
            return 0;
        }
    }

    if (!pointSeen && excessDigits > 0) {
        *value = std::strtod(numberStart, nullptr);
        return 1;
    }
    const double magnitude = pointSeen
                                 ? static_cast<double>(accumulated) / std::pow(10.0, static_cast<double>(fractionDigits))
                                 : static_cast<double>(accumulated);
    // The sign goes on the double, so that -0.0000, the text of a negative
    // value that rounds to zero, reads back as a negative zero and is written
    // the same way again.
    *value = negative ? -magnitude : magnitude;
    return 1;
}
