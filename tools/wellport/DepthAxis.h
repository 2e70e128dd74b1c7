// DepthAxis: the vertical axis of a log display. A depth index in a unit of
// length is drawn at a scale in the paper sense (1:200 draws 200 m of the
// well on 1 m of paper, at 96 pixels to the inch); the default is the
// largest scale of 1, 2 or 5 times a power of ten (and, for an index in feet,
// 1:240 or 1:600) that shows the whole window in at most kFitHeight pixels.
// Any other index (time, an unknown unit) fills kFitHeight pixels.
#pragma once

#include <optional>
#include <string>

struct DepthAxis {
    static constexpr int kFitHeight = 1500;
    static constexpr int kMostHeight = 250000;

    bool time = false;            // an index in time (s, ms, min, ...): labelled TIME, not DEPTH
    std::string unit;             // the index's unit as the file gives it
    int height = 0;               // pixels from the top of the window to its base
    std::optional<double> ratio;  // the paper scale 1:ratio, when the unit is a length
};

// The axis for a window from top to base (top < base) of an index in unit.
// ratio is the scale asked for; it needs an index in a unit of length, and
// a window that it draws in at most kMostHeight pixels. Raises UsageError
// when those do not hold.
DepthAxis ChooseDepthAxis(const std::string& unit, double top, double base, std::optional<double> ratio);

// "1:200" or "200"; nothing when the text is no such scale.
std::optional<double> ParseDepthScale(const std::string& text);

// "1:200", "1:2500".
std::string DepthScaleText(double ratio);
