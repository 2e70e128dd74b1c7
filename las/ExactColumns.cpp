// ExactColumns: one pass of shortest formatting into a growing text.
#include "las/ExactColumns.h"

#include "las/WrittenValues.h"
#include "readers/FixedNumber.h"

#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>

ExactColumns::ExactColumns(const std::vector<double>& depths, const WrittenValues& values)
    : m_numSamples(static_cast<int>(depths.size())),
      m_numColumns(values.NumCurves() + 1),
      m_widest(static_cast<std::size_t>(m_numColumns), 0) {
    const std::size_t items = depths.size() * static_cast<std::size_t>(m_numColumns);
    m_lengths.resize(items);
    // Most values take a few characters more than their four bytes.
    m_text.resize(std::max<std::size_t>(items * 8, kShortestMaxChars));
    std::size_t used = 0;
    std::size_t item = 0;
    const auto keep = [&](char* end, int column) {
        const std::size_t length = static_cast<std::size_t>(end - (m_text.data() + used));
        m_lengths[item++] = static_cast<std::uint16_t>(length);
        used += length;
        int& widest = m_widest[static_cast<std::size_t>(column)];
        widest = std::max(widest, static_cast<int>(length));
    };
    const auto room = [&](std::size_t needed) {
        if (m_text.size() - used < needed) m_text.resize(std::max(2 * m_text.size(), used + needed));
        return m_text.data() + used;
    };
    for (int i = 0; i < m_numSamples; ++i) {
        const double depth = depths[static_cast<std::size_t>(i)];
        keep(PutShortestFixed(room(kShortestMaxChars), std::isfinite(depth) ? depth : TavPetrix::kNullValue, 0), 0);
        char* out = room(static_cast<std::size_t>(values.NumCurves()) * kFloatShortestMaxChars);
        for (int k = 0; k < values.NumCurves(); ++k) {
            out = PutShortestFixed(out, values.At(k, i), 0);
            keep(out, k + 1);
        }
    }
    m_text.resize(used);
}
