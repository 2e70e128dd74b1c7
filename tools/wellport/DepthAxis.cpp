// Paper scales of the depth axis and the default that fits the window.
#include "DepthAxis.h"
#include "CurveFamilies.h"
#include "CurveScale.h"
#include "NumberText.h"
#include "ToolError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// Turns an index unit and a depth window into a pixel height and, for units of length, a paper
// scale, and reads and writes such scales as text. A requested ratio is either honoured or refused
// with UsageError. Without one, a round scale is picked that fits kFitHeight, and where none can
// be, the axis keeps that height and has no ratio.
constexpr double kPixelsPerMetre = 96 / 0.0254;
constexpr double kMetresPerFoot = 0.3048;

// The length of one unit of the index in metres, for the units of length.
std::optional<double> MetresPerUnit(const std::string& unit) {
    std::string key;
    // Only letters count, in upper case, so "ft." and "Ft" both become FT.
    for (char c : unit) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const char* metre : {"M", "METER", "METERS", "METRE", "METRES"}) {
        if (key == metre) return 1.0;
    }
    for (const char* foot : {"F", "FT", "FEET", "FOOT"}) {
        if (key == foot) return kMetresPerFoot;
    }
    if (key == "CM") return 0.01;
    return std::nullopt;
}

}  // namespace

DepthAxis ChooseDepthAxis(const std::string& unit, double top, double base, std::optional<double> ratio) {
    DepthAxis axis;
    axis.time = IsTimeUnit(unit);
    axis.unit = unit;
    axis.height = DepthAxis::kFitHeight;
    const std::optional<double> metres = axis.time ? std::nullopt : MetresPerUnit(unit);
    const double window = base - top;
    if (ratio) {
        if (!metres) {
            throw UsageError("plot: --depth-scale needs an index in metres or feet; this file's index is in " +
                             (unit.empty() ? std::string("no unit") : unit));
        }
        const double height = window * *metres * kPixelsPerMetre / *ratio;
        // Negated so that a height that is not a number is refused too. The scale suggested is
        // rounded up: 100000 m at 1:200 needs about 1890000 pixels, which gives 1512 and so
        // 1:2000.
        if (!(height <= DepthAxis::kMostHeight)) {
            throw UsageError(
                "plot: at " + DepthScaleText(*ratio) + " the window would be " + ShortestText(std::round(height)) +
                " pixels tall, more than the " + std::to_string(DepthAxis::kMostHeight) +
                " a plot may be; choose a smaller scale (such as 1:" +
                ShortestText(RoundStep(*ratio * height / DepthAxis::kMostHeight)) + ") or a shorter window");
        }
        // A very short window could round to 0 pixels; it gets at least one.
        axis.height = std::max(1, static_cast<int>(std::lround(height)));
        axis.ratio = ratio;
        return axis;
    }
    if (!metres) return axis;
    // The smallest ratio that still fits: 1000 m gives about 2520, rounded up to 5000, and so a
    // height of 756 pixels.
    const double smallest = window * *metres * kPixelsPerMetre / DepthAxis::kFitHeight;
    if (!(smallest > 0 && std::isfinite(smallest))) return axis;
    double chosen = std::max(1.0, RoundStep(smallest));
    // A well in feet also has the feet scales of printed logs, 1:240 (an inch
    // to 20 feet) and 1:600 (an inch to 50 feet).
    if (*metres == kMetresPerFoot) {
        // A feet scale wins only if it fits and is larger than the round one: 700 ft needs 537.6,
        // so 1:600 replaces 1:1000.
        for (const double feetScale : {240.0, 600.0}) {
            if (feetScale >= smallest && feetScale < chosen) chosen = feetScale;
        }
    }
    const double height = window * *metres * kPixelsPerMetre / chosen;
    // The ratio is never below 1, so a tiny window can come out under one pixel; it then fills
    // kFitHeight without a ratio.
    if (!(height >= 1 && height <= DepthAxis::kFitHeight)) return axis;
    axis.height = static_cast<int>(std::lround(height));
    axis.ratio = chosen;
    return axis;
}

std::optional<double> ParseDepthScale(const std::string& text) {
    std::string number = text;
    if (number.rfind("1:", 0) == 0) number.erase(0, 2);
    double ratio = 0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, ratio);
    // The whole text must be used up, so "200m" fails; from_chars also accepts "inf" and "nan",
    // which the last two tests reject.
    if (number.empty() || result.ec != std::errc() || result.ptr != end || !(ratio > 0) || !std::isfinite(ratio)) {
        return std::nullopt;
    }
    return ratio;
}

std::string DepthScaleText(double ratio) { return "1:" + ShortestText(ratio); }
