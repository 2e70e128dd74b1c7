// ExactColumns: one pass of shortest formatting into a growing text.
#include "las/ExactColumns.h"

#include "external/WellModel.h"
#include "las/WrittenValues.h"
#include "readers/FixedNumber.h"


#include <algorithm>
#include <cmath>
#include <cstring>

using wellport::detail::PutShortestFixed;
using wellport::detail::kShortestMaxChars;
using wellport::detail::kFloatShortestMaxChars;

namespace {

// Most values take a few characters more than their four bytes.
constexpr std::size_t kExpectedCharsPerValue = 8;

}  // namespace

// Formats sample by sample, depth first and then the curves in order, with no separator between
// texts. Cursor finds each text only by adding up m_lengths, so texts and lengths must be written
// in this same order.
ExactColumns::ExactColumns(const std::vector<double>& depths, const WrittenValues& values)
    : m_numSamples(static_cast<int>(depths.size())),
      m_numColumns(values.NumCurves() + 1),
      m_widest(static_cast<std::size_t>(m_numColumns), 0) {
    const std::size_t items = depths.size() * static_cast<std::size_t>(m_numColumns);
    m_lengths = std::make_unique_for_overwrite<std::uint16_t[]>(items);
    // An upper bound on the text of one sample, so that room is checked once per sample and not
    // before every number.
    std::size_t sampleRoom = kShortestMaxChars;
    for (int k = 0; k < values.NumCurves(); ++k) {
        sampleRoom += values.HasDoubles(k) ? kShortestMaxChars : kFloatShortestMaxChars;
    }
    // 1000 samples in 3 columns start with 24000 characters. The maximum matters for very few
    // samples, where that estimate can be less than one sample needs.
    std::size_t capacity = std::max(items * kExpectedCharsPerValue, sampleRoom);
    m_text = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t used = 0;
    std::uint16_t* length = m_lengths.get();
    for (int i = 0; i < m_numSamples; ++i) {
        if (capacity - used < sampleRoom) {
            // Room for the longest sample; the texts so far move once.
            const std::size_t grown = std::max(2 * capacity, used + sampleRoom);
            // Doubling keeps the moves few, and used + sampleRoom guarantees that the next sample
            // fits.
            auto text = std::make_unique_for_overwrite<char[]>(grown);
            std::memcpy(text.get(), m_text.get(), used);
            m_text = std::move(text);
            capacity = grown;
        }
        // Taken after any growth, since growing frees the buffer that earlier pointers point into.
        char* const start = m_text.get() + used;
        char* out = start;
        const double depth = depths[static_cast<std::size_t>(i)];
        char* end = PutShortestFixed(out, std::isfinite(depth) ? depth : TavPetrix::kNullValue, 0);
        *length++ = static_cast<std::uint16_t>(end - out);
        m_widest[0] = std::max(m_widest[0], static_cast<int>(end - out));
        out = end;
        for (int k = 0; k < values.NumCurves(); ++k) {
            // Floats are formatted as floats: widened to double first, 0.1f would need the digits
            // 0.10000000149011612.
            end = values.HasDoubles(k) ? PutShortestFixed(out, values.DoubleAt(k, i), 0)
                                       : PutShortestFixed(out, values.At(k, i), 0);
            const int size = static_cast<int>(end - out);
            *length++ = static_cast<std::uint16_t>(size);
            int& widest = m_widest[static_cast<std::size_t>(k) + 1];
            if (size > widest) widest = size;
            out = end;
        }
        used += static_cast<std::size_t>(out - start);
    }
}
