// ExactWidths: the length of every number's text, its widest kept.
#include "las/ExactWidths.h"

#include "external/WellModel.h"
#include "las/WrittenValues.h"
#include "readers/FixedNumber.h"

#include <algorithm>
#include <cmath>

using wellport::detail::ShortestFixedLength;

// Replaces NaN and both infinities. The width pass below measures depths through this too, so a
// replaced depth is counted at the width of the null value's text.
double WrittenExactDepth(double depth) { return std::isfinite(depth) ? depth : TavPetrix::kNullValue; }

ExactWidths::ExactWidths(const std::vector<double>& depths, const WrittenValues& values)
    : m_numSamples(static_cast<int>(depths.size())), m_widest(static_cast<std::size_t>(values.NumCurves()) + 1, 0) {
    int widest = 0;
    // Depths 99.5 and 100.25 have texts of 4 and 6 characters, so column 0 gets 6. With no depths
    // every column stays at 0.
    for (const double depth : depths) widest = std::max(widest, ShortestFixedLength(WrittenExactDepth(depth)));
    m_widest[0] = widest;
    // Curve by curve, so that each pass reads one array in order.
    for (int k = 0; k < values.NumCurves(); ++k) {
        widest = 0;
        // Decided once per curve; the number must be measured in the type it is written in, as a
        // float and its double differ in shortest length.
        if (values.HasDoubles(k)) {
            for (int i = 0; i < m_numSamples; ++i) {
                widest = std::max(widest, ShortestFixedLength(values.DoubleAt(k, i)));
            }
        } else {
            for (int i = 0; i < m_numSamples; ++i) {
                widest = std::max(widest, ShortestFixedLength(values.At(k, i)));
            }
        }
        m_widest[static_cast<std::size_t>(k) + 1] = widest;
    }
}
