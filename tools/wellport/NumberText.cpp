// Shortest number texts through std::to_chars.
#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace {

template <typename Number>
std::string Shortest(Number value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating null, so result.ptr is what marks the end.
    return std::string(text, result.ptr);
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }

std::string ShortestText(double value) { return Shortest(value); }

double FloatAsJsonNumber(float value) {
    if (!std::isfinite(value)) return value;
    // Widening 0.1f directly would give 0.10000000149011612; going through its text "0.1" gives
    // the double 0.1. Infinities and NaN have already been returned unchanged.
    const std::string text = Shortest(value);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
