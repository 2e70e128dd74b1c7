// ExactWidths: every number formatted once into a scratch buffer, only its
// length kept.
#include "las/ExactWidths.h"

#include "external/WellModel.h"
#include "las/WrittenValues.h"
#include "readers/FixedNumber.h"

#include <algorithm>
#include <cmath>

using wellport::detail::PutShortestFixed;
using wellport::detail::kShortestMaxChars;

double WrittenExactDepth(double depth) { return std::isfinite(depth) ? depth : TavPetrix::kNullValue; }

ExactWidths::ExactWidths(const std::vector<double>& depths, const WrittenValues& values)
    : m_numSamples(static_cast<int>(depths.size())), m_widest(static_cast<std::size_t>(values.NumCurves()) + 1, 0) {
    char scratch[kShortestMaxChars];
    int widest = 0;
    for (const double depth : depths) {
        widest = std::max(widest, static_cast<int>(PutShortestFixed(scratch, WrittenExactDepth(depth), 0) - scratch));
    }
    m_widest[0] = widest;
    // Curve by curve, so that each pass reads one array in order.
    for (int k = 0; k < values.NumCurves(); ++k) {
        widest = 0;
        if (values.HasDoubles(k)) {
            for (int i = 0; i < m_numSamples; ++i) {
                widest = std::max(widest, static_cast<int>(PutShortestFixed(scratch, values.DoubleAt(k, i), 0) - scratch));
            }
        } else {
            for (int i = 0; i < m_numSamples; ++i) {
                widest = std::max(widest, static_cast<int>(PutShortestFixed(scratch, values.At(k, i), 0) - scratch));
            }
        }
        m_widest[static_cast<std::size_t>(k) + 1] = widest;
    }
}
