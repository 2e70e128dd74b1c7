// Scale fractions, round steps, percentile scales and the --scale text.
#include "CurveScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

double CurveScale::Fraction(double value) const {
    if (logarithmic) return std::log10(value / left) / std::log10(right / left);
    return (value - left) / (right - left);
}

bool CurveScale::Usable() const {
    if (!std::isfinite(left) || !std::isfinite(right) || left == right) return false;
    if (logarithmic && !(left > 0 && right > 0)) return false;
    // The span itself must be a number: -1e308 to 1e308 overflows it.
    return std::isfinite(logarithmic ? std::log10(right / left) : right - left);
}

double RoundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    return (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
}

namespace {

constexpr int kDivisions = 10;

// A usable scale around a value with no spread: ten round divisions of about
// a fiftieth of the value, or -1 to 1 around zero.
CurveScale ConstantScale(double value) {
    const double step = value == 0 ? 0.2 : RoundStep(std::fabs(value) * 0.2 / kDivisions);
    const double centre = std::round(value / step) * step;
    CurveScale scale{centre - step * kDivisions / 2, centre + step * kDivisions / 2, false};
    if (!scale.Usable()) scale = {value - 1, value + 1, false};
    if (!scale.Usable()) scale = {-1, 1, false};
    return scale;
}

float Percentile(std::vector<float>& values, double share) {
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

}  // namespace

CurveScale PercentileScale(std::vector<float>& values) {
    const double low = Percentile(values, 0.02);
    const double high = Percentile(values, 0.98);
    if (!(high > low)) return ConstantScale(low);
    // Ends on multiples of a round step of about a twentieth of the spread:
    // 95 to 205 gets 90 to 210, not the 80 to 280 of ten round divisions.
    const double step = RoundStep((high - low) / (2 * kDivisions));
    const CurveScale scale{std::floor(low / step) * step, std::ceil(high / step) * step, false};
    if (std::isfinite(step) && step > 0 && scale.Usable()) return scale;
    // Values so far apart that round steps overflow keep their own ends.
    CurveScale own{low, high, false};
    return own.Usable() ? own : ConstantScale(low);
}

CurveScale LogPercentileScale(std::vector<float>& values) {
    std::vector<float> positive;
    for (float value : values) {
        if (value > 0) positive.push_back(value);
    }
    if (positive.empty()) return PercentileScale(values);
    const double low = std::floor(std::log10(Percentile(positive, 0.02)));
    double high = std::ceil(std::log10(Percentile(positive, 0.98)));
    if (!(high > low)) high = low + 1;
    const CurveScale scale{std::pow(10.0, low), std::pow(10.0, high), true};
    return scale.Usable() ? scale : PercentileScale(values);
}

namespace {

std::optional<double> NumberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<CurveScale> ParseScale(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string highText = text.substr(colon + 1);
    bool logarithmic = false;
    const std::size_t second = highText.find(':');
    if (second != std::string::npos) {
        if (highText.substr(second + 1) != "log") return std::nullopt;
        logarithmic = true;
        highText.erase(second);
    }
    const auto low = NumberOf(text.substr(0, colon));
    const auto high = NumberOf(highText);
    if (!low || !high) return std::nullopt;
    const CurveScale scale{*low, *high, logarithmic};
    if (!scale.Usable()) return std::nullopt;
    return scale;
}

std::string ScaleEndText(double value) {
    char text[32];
    // Zero is written as 0, never -0.
    std::snprintf(text, sizeof text, "%.6g", value == 0 ? 0.0 : value);
    return text;
}
