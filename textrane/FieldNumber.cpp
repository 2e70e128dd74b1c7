// ReadFieldNumber: checks the form of the number itself, then converts it
// without regard to the process's locale.
#include "textrane/FieldNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits at p; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& p) {
    const std::size_t first = p;
    while (p < text.size() && IsDigit(text[p])) ++p;
    return p - first;
}

bool HasNumberForm(std::string_view text) {
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    std::size_t digits = SkipDigits(text, p);
    if (p < text.size() && text[p] == '.') {
        ++p;
        digits += SkipDigits(text, p);
    }
    if (digits == 0) return false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
        if (SkipDigits(text, p) == 0) return false;
    }
    return p == text.size();
}

}  // namespace

FieldNumber ReadFieldNumber(std::string_view text, double& value) {
    if (!HasNumberForm(text)) return FieldNumber::NotANumber;
    // The converter takes no leading plus.
    if (text.front() == '+') text.remove_prefix(1);
    double parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) return FieldNumber::OutOfRange;
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return FieldNumber::NotANumber;
    if (!(std::fabs(parsed) <= FLT_MAX)) return FieldNumber::OutOfRange;
    value = parsed;
    return FieldNumber::Number;
}
