// Tolerant comparisons, the null-value test, rounding, snapping and sample counts.
// Each comparison computes its bound (b +/- kTolerance) in double first, returns
// 1 or 0, and yields 0 for any NaN. IsNullValue tests for the well model's
// null value, TavPetrix::kNullValue.
#pragma once

#include <wellport/Export.h>

// In the library's namespace, so that a host's own constant of that name
// does not collide with it.
namespace wellport {
inline constexpr double kTolerance = 1.0 / 8388608.0;  // 2^-23
}  // namespace wellport

WELLPORT_API int ApproxGreater(double a, double b);
WELLPORT_API int ApproxLess(double a, double b);
WELLPORT_API int ApproxGreaterEqual(double a, double b);
WELLPORT_API int ApproxLessEqual(double a, double b);
WELLPORT_API int ApproxEqual(double a, double b);
WELLPORT_API int IsNullValue(double x);
WELLPORT_API int RoundHalfAway(double x);
WELLPORT_API double SnapToStep(double x, double step);
WELLPORT_API int CountSamples(double start, double stop, double step);
