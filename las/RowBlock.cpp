// RowBlock: a block of at most a cache line of slots per curve, and small
// beside the first-level cache however wide the file.
#include "las/RowBlock.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostRows = 16;
// Below this many curves the block costs more than it saves.
constexpr std::size_t kFewestCurves = 64;
constexpr std::size_t kBlockFloats = 4096;

}  // namespace

void RowBlock::Reset(float* const* buffers, int numCurves, std::size_t slots) {
    m_buffers = buffers;
    m_lastSlot = slots > 0 ? slots - 1 : 0;
    m_curves = static_cast<std::size_t>(std::max(numCurves, 0));
    m_rows = m_curves < kFewestCurves ? 0 : std::clamp(kBlockFloats / m_curves, std::size_t{1}, kMostRows);
    m_held = 0;
    m_values.resize(m_rows * m_curves);
    m_slots.resize(m_rows);
    m_counts.resize(m_rows);
}

void RowBlock::Flush() {
    if (m_held == 0) return;
    // The next block's slots of each curve are fetched while this block's
    // are written: with one stream of stores per curve, a wide file has more
    // streams than the processor follows by itself.
    const std::size_t ahead = std::min(m_slots[m_held - 1] + kMostRows, m_lastSlot);
    for (std::size_t j = 0; j < m_curves; ++j) {
        float* const buffer = m_buffers[j];
        const float* value = m_values.data() + j;
        for (std::size_t r = 0; r < m_held; ++r, value += m_curves) {
            if (j < m_counts[r]) buffer[m_slots[r]] = *value;
        }
        __builtin_prefetch(buffer + ahead, 1);
    }
    m_held = 0;
}
