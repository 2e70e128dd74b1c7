// FloatDigits: a value whose float lies within half a unit of the last
// decimal written comes back from the float with those digits.
#include "readers/FloatDigits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr int kMostDecimals = 22;
// How near half a unit a float counts as a tie, relative to the half unit.
constexpr double kTieBand = 1e-9;
// A few units of the last bit of a double, relative to its value.
constexpr double kDoubleError = 1e-15;
// A float below 2^128 with up to 22 decimals, its sign and point.
constexpr std::size_t kPrintedRoom = 72;
// Half a unit of the nth decimal.
constexpr double kHalfUnits[kMostDecimals + 1] = {5e-1,  5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,  5e-8,
                                                  5e-9,  5e-10, 5e-11, 5e-12, 5e-13, 5e-14, 5e-15, 5e-16,
                                                  5e-17, 5e-18, 5e-19, 5e-20, 5e-21, 5e-22, 5e-23};

// The decimals a number text is written with: the digits after its point,
// less the power of ten of an exponent; false when there are more than the
// table holds.
bool DecimalsOf(std::string_view text, int& decimals) {
    const std::size_t point = text.find('.');
    const std::size_t mark = text.find_first_of("eE");
    decimals = 0;
    if (point != std::string_view::npos) {
        decimals = static_cast<int>((mark == std::string_view::npos ? text.size() : mark) - point - 1);
    }
    if (mark != std::string_view::npos) {
        int exponent = 0;
        const char* first = text.data() + mark + 1;
        if (first < text.data() + text.size() && *first == '+') ++first;
        std::from_chars(first, text.data() + text.size(), exponent);
        decimals -= exponent;
    }
    if (decimals < 0) decimals = 0;
    return decimals <= kMostDecimals;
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
    const double back = static_cast<float>(value);
    if (back == value) return true;
    int decimals = 0;
    if (!DecimalsOf(text, decimals)) return false;
    // The double of the text is itself rounded, by up to a few units of its
    // last bit, so the band of a tie grows with the value.
    const double half = kHalfUnits[decimals];
    const double distance = std::fabs(back - value);
    const double band = half * kTieBand + std::fabs(value) * kDoubleError;
    if (distance < half - band) return true;
    if (distance > half + band) return false;
    // A float about half a unit away: printed with those decimals it rounds
    // to the even neighbour, which is the number as written or not.
    char printed[kPrintedRoom];
    const auto written = std::to_chars(printed, printed + sizeof printed, back, std::chars_format::fixed, decimals);
    double again = 0;
    std::from_chars(printed, written.ptr, again);
    return written.ec == std::errc() && again == value;
}

}  // namespace wellport::detail
