// CurveScale: how a curve's values lie across its track, and the scales the
// plot chooses when no standard one applies.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CurveScale {
    double left = 0;   // the value at the track's left edge
    double right = 1;  // the value at its right edge; smaller than left for a reversed scale
    bool logarithmic = false;

    // Where value lies across the track: 0 at the left edge, 1 at the right,
    // below 0 or above 1 beyond them.
    double Fraction(double value) const;
    // Both ends finite and different, and positive on a logarithmic scale.
    bool Usable() const;
};

// 1, 2 or 5 times a power of ten, at least rough (which is positive).
double RoundStep(double rough);

// A linear scale that holds the 2nd to the 98th percentile of values, its
// ends the nearest multiples of a round step (1, 2 or 5 times a power of
// ten) of about a twentieth of that spread; a constant curve gets about a
// tenth of its value either side, in round divisions.
// values holds at least one finite value; it is reordered.
CurveScale PercentileScale(std::vector<float>& values);
// A logarithmic scale of whole decades that holds the 2nd to the 98th
// percentile of the values above zero; without such values, PercentileScale.
CurveScale LogPercentileScale(std::vector<float>& values);

// "LOW:HIGH" or "LOW:HIGH:log"; nothing when the text is not such a scale or
// the scale is not usable.
std::optional<CurveScale> ParseScale(const std::string& text);

// A scale end as a short text: 0.45, -0.15, 2000, 1e-06.
std::string ScaleEndText(double value);
