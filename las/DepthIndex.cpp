// IndexOfDepths: each candidate step is tried against every depth, the
// header's first, then the data's own step in as few significant digits as
// the depths allow.
#include "las/DepthIndex.h"

#include <wellport/readers/NumericHelpers.h>

#include <charconv>
#include <cmath>
#include <cstddef>

using wellport::kTolerance;

namespace {

constexpr int kMostSignificantDigits = 17;  // enough for any double

// True when every depth lies within the tolerance of first + i * step.
bool DepthsFitStep(const std::vector<double>& depths, double step) {
    const double first = depths.front();
    for (std::size_t i = 1; i < depths.size(); ++i) {
        if (std::fabs(depths[i] - (first + static_cast<double>(i) * step)) > kTolerance) return false;
    }
    return true;
}

// The step rounded to that many significant digits.
double RoundedStep(double step, int digits) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, step, std::chars_format::general, digits);
    double rounded = step;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

}  // namespace

bool IsUsableHeaderNumber(double value) { return std::isfinite(value) && !IsNullValue(value); }

DepthIndex IndexOfDepths(const std::vector<double>& risingDepths, double headerStep) {
    const bool headerGivesStep = IsUsableHeaderNumber(headerStep) && !ApproxEqual(headerStep, 0);
    if (IsUsableHeaderNumber(headerStep) && ApproxEqual(headerStep, 0)) return {true, 0};
    if (risingDepths.size() < 2) {
        if (headerGivesStep || risingDepths.empty()) return {false, headerGivesStep ? std::fabs(headerStep) : 0};
        return {true, 0};
    }
    if (headerGivesStep && DepthsFitStep(risingDepths, std::fabs(headerStep))) return {false, std::fabs(headerStep)};
    const double dataStep =
        (risingDepths.back() - risingDepths.front()) / static_cast<double>(risingDepths.size() - 1);
    if (!(dataStep > kTolerance)) return {true, 0};
    for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
        const double step = RoundedStep(dataStep, digits);
        if (step > 0 && DepthsFitStep(risingDepths, step)) return {false, step};
    }
    return {true, 0};
}
