// Tolerant comparisons and the rounding, snapping and counting built on them.
// Conversions to int saturate and a NaN rounds to 0, so that no out-of-range
// float-to-int conversion can happen.
#include <wellport/readers/NumericHelpers.h>

#include "external/WellModel.h"

#include <climits>
#include <cmath>
#include <cstdint>

using wellport::kTolerance;

namespace {

bool FitsInt(double x) { return x > static_cast<double>(INT_MIN) - 1.0 && x < static_cast<double>(INT_MAX) + 1.0; }

}  // namespace

int ApproxGreater(double a, double b) { return a > b + kTolerance ? 1 : 0; }
int ApproxLess(double a, double b) { return a < b - kTolerance ? 1 : 0; }
int ApproxGreaterEqual(double a, double b) { return a >= b - kTolerance ? 1 : 0; }
int ApproxLessEqual(double a, double b) { return a <= b + kTolerance ? 1 : 0; }
int ApproxEqual(double a, double b) { return ApproxLessEqual(a, b) && ApproxGreaterEqual(a, b) ? 1 : 0; }

int IsNullValue(double x) {
    return x > TavPetrix::kNullValue - kTolerance && x < TavPetrix::kNullValue + kTolerance ? 1 : 0;
}

int RoundHalfAway(double x) {
    if (ApproxLess(x, 0)) {
        x -= 0.5;
    } else if (ApproxGreater(x, 0)) {
        x += 0.5;
    }
    if (std::isnan(x)) return 0;
    if (!FitsInt(x)) return x < 0 ? INT_MIN : INT_MAX;
    return static_cast<int>(x);
}

double SnapToStep(double x, double step) {
    if (IsNullValue(step)) return x;
    // A step of (almost) zero or a quotient beyond the int range cannot be
    // snapped: the value stays as read.
    if (std::fabs(step) <= kTolerance) return x;
    const double quotient = x / step;
    if (!FitsInt(std::trunc(quotient) + (quotient < 0 ? -1.0 : 1.0))) return x;
    return static_cast<double>(RoundHalfAway(quotient)) * step;
}

int CountSamples(double start, double stop, double step) {
    if (ApproxEqual(start, stop)) return 0;
    if (std::fabs(step) <= kTolerance || std::isnan(step)) return 0;
    const std::int64_t count = static_cast<std::int64_t>(RoundHalfAway((stop - start) / step)) + 1;
    if (count < 0) return 0;
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}
