// Sample depths from the well, and windows found by binary search.
#include "SampleDepths.h"

#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>

SampleDepths::SampleDepths(const TavPetrix& well) : m_depths(well.GetDepths()) {
    // A regular well without a usable grid, or depths that are not numbers,
    // has no samples to place.
    const bool placeable = std::all_of(m_depths.begin(), m_depths.end(), [](double d) { return std::isfinite(d); }) &&
                           std::is_sorted(m_depths.begin(), m_depths.end());
    if (!placeable) m_depths.clear();
}

SampleRange SampleDepths::Within(double top, double base) const {
    const auto first = std::lower_bound(m_depths.begin(), m_depths.end(), top);
    const auto end = std::upper_bound(first, m_depths.end(), base);
    return {static_cast<int>(first - m_depths.begin()), static_cast<int>(end - m_depths.begin()) - 1};
}
