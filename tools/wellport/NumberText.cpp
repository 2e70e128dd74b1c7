// Shortest number texts through std::to_chars.
#include "NumberText.h"

#include <charconv>
#include <cstddef>
#include <cmath>

namespace {

// Room for the shortest text of any double.
constexpr std::size_t kShortestRoom = 64;

// Keeps the argument's own type on the way to to_chars: 0.1f gives "0.1", while widened to double
// first it would give "0.10000000149011612".
template <typename Number>
std::string Shortest(Number value) {
    char text[kShortestRoom];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so result.ptr is what marks the end.
    return std::string(text, result.ptr);
}

template <typename Number>
void AppendShortest(std::string& text, Number value) {
    char digits[kShortestRoom];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }

std::string ShortestText(double value) { return Shortest(value); }

void AppendShortestText(std::string& text, float value) { AppendShortest(text, value); }

void AppendShortestText(std::string& text, double value) { AppendShortest(text, value); }

double FloatAsJsonNumber(float value) {
    // Infinities and NaN skip the trip through text.
    if (!std::isfinite(value)) return value;
    char text[kShortestRoom];
    // 0.1f becomes "0.1" and then the double 0.1, not the float's exact value.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double number = 0;
    std::from_chars(text, written.ptr, number);
    return number;
}
