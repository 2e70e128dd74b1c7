// FloatDigits: a value whose float lies within half a unit of the last
// decimal written comes back from the float with those digits.
#include "readers/FloatDigits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// A float below 2^128 with up to 22 decimals, its sign and point.
constexpr std::size_t kPrintedRoom = 72;

// The decimals a number text is written with: the digits after its point,
// less the power of ten of an exponent; false when there are more than the
// table holds.
bool DecimalsOf(std::string_view text, int& decimals) {
    // The usual word, digits with a point: its decimals are the digits after
    // the point, counted from the end.
    decimals = 0;
    for (std::size_t at = text.size(); at > 0; --at) {
        const char c = text[at - 1];
        if (c == '.') return decimals <= wellport::detail::kMostKeptDecimals;
        if (c < '0' || c > '9') break;
        ++decimals;
    }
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
    return decimals <= wellport::detail::kMostKeptDecimals;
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
    if (static_cast<float>(value) == value) return true;
    int decimals = 0;
    return DecimalsOf(text, decimals) && FloatKeepsDecimals(value, decimals);
}

namespace float_digits {

bool TieKeepsNumber(double back, double value, int decimals) {
    char printed[kPrintedRoom];
    const auto written = std::to_chars(printed, printed + sizeof printed, back, std::chars_format::fixed, decimals);
    double again = 0;
    std::from_chars(printed, written.ptr, again);
    return written.ec == std::errc() && again == value;
}

}  // namespace float_digits

}  // namespace wellport::detail
