// TavIndexOfDepths: each candidate step is tried against every depth, the
// header's first, then the data's own step in as few significant digits as
// the depths allow.
#include <wellport/petrix/TavDepthIndex.h>
#include <wellport/petrix/TavPetrix.h>

#include "RegularDepths.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

using wellport::detail::RegularDepths;

namespace {

// The readers' tolerance of depth comparisons, 2^-23.
constexpr double kTolerance = 1.0 / 8388608.0;
constexpr int kMostSignificantDigits = 17;  // enough for any double
// The most decimals counted exactly: beyond them a depth counts as unknown.
constexpr int kMostDecimals = 17;
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53
// The exact powers of ten of the decimals counted, which std::pow gives too,
// without its cost for every depth of a file.
constexpr double kPowersOfTen[kMostDecimals + 1] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                                    1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

bool HasDecimals(double depth, int decimals) {
    const double scale = kPowersOfTen[decimals];
    const double units = std::round(depth * scale);
    return std::fabs(units) < kLargestExactInteger && units / scale == depth;
}

// The most decimals that the shortest texts of the depths have, or -1.
int DecimalsWritten(const std::vector<double>& depths) {
    int decimals = 0;
    for (const double depth : depths) {
        while (!HasDecimals(depth, decimals)) {
            if (++decimals > kMostDecimals) return -1;
        }
    }
    return decimals;
}

// True when every depth is its place on the grid, as the file would write
// it, or within the tolerance of it.
bool DepthsFitStep(const std::vector<double>& depths, double step, int decimals) {
    const RegularDepths grid(depths.front(), step, decimals);
    for (std::size_t i = 1; i < depths.size(); ++i) {
        const double place = grid.At(static_cast<std::int64_t>(i));
        if (depths[i] != place && !(std::fabs(depths[i] - place) <= kTolerance)) return false;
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

bool IsUsableHeaderNumber(double value) { return std::isfinite(value) && value != TavPetrix::kNullValue; }

}  // namespace

TavDepthIndex TavIndexOfDepths(const std::vector<double>& risingDepths, double headerStep) {
    const int decimals = DecimalsWritten(risingDepths);
    const TavDepthIndex irregular{true, 0, decimals};
    const bool usableStep = IsUsableHeaderNumber(headerStep);
    const bool headerGivesStep = usableStep && !(std::fabs(headerStep) <= kTolerance);
    if (usableStep && !headerGivesStep) return irregular;
    if (risingDepths.size() < 2) {
        if (headerGivesStep || risingDepths.empty()) {
            return {false, headerGivesStep ? std::fabs(headerStep) : 0, decimals};
        }
        return irregular;
    }
    if (headerGivesStep && DepthsFitStep(risingDepths, std::fabs(headerStep), decimals)) {
        return {false, std::fabs(headerStep), decimals};
    }
    const double dataStep =
        (risingDepths.back() - risingDepths.front()) / static_cast<double>(risingDepths.size() - 1);
    if (!(dataStep > kTolerance)) return irregular;
    // A step of the data's own has no more decimals than the depths: only a
    // header's step stands for a grid finer than the depths are written.
    for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
        const double step = RoundedStep(dataStep, digits);
        if (decimals >= 0 && !HasDecimals(step, decimals)) continue;
        if (step > 0 && DepthsFitStep(risingDepths, step, decimals)) return {false, step, decimals};
    }
    return irregular;
}
