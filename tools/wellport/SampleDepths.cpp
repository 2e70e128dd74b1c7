// Sample depths of a well on its regular grid of start and step.
#include "SampleDepths.h"

#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>

SampleDepths::SampleDepths(const TavPetrix& well)
    : m_start(well.GetStart()), m_step(well.GetStep()), m_count(std::max(0, well.GetNumSamples())) {
    if (!(m_step > 0) || !std::isfinite(m_start) || !std::isfinite(m_step)) m_count = 0;
}

double SampleDepths::At(int sample) const { return m_start + sample * m_step; }

SampleRange SampleDepths::Within(double top, double base) const {
    SampleRange range;
    if (m_count == 0) return range;
    // Clamped in double first: a window far outside the range must not reach
    // an int conversion out of range.
    const double first = std::clamp(std::ceil((top - m_start) / m_step - 1e-6), 0.0, static_cast<double>(m_count));
    const double last = std::clamp(std::floor((base - m_start) / m_step + 1e-6), -1.0, m_count - 1.0);
    range.first = static_cast<int>(first);
    range.last = static_cast<int>(last);
    return range;
}
