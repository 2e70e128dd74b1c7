// RowBlock: samples placed into the curve buffers a block of rows at a time.
// A sample's values wait in a small row-major block; a full block is written
// curve by curve, so that each curve buffer takes the block's slots together,
// mostly one cache line, rather than one float per sample between the floats
// of every other curve, which for a wide file misses the cache on nearly
// every value.
#pragma once

#include <cstddef>
#include <vector>

class RowBlock {
public:
    // Rows for the numCurves buffers of slots floats each, which must stay
    // where they are until the next Reset; nothing held.
    void Reset(float* const* buffers, int numCurves, std::size_t slots);
    // Whether the buffers are many enough for the block to pay: a few
    // curves' stores are streams that the processor follows, and the
    // samples go straight to the buffers.
    bool Used() const { return m_rows > 0; }
    // When Used: the row of numCurves floats that is written to slot, its first count
    // values only (the other curves keep what their slot holds); the rows
    // held before it are written first when the block is full.
    float* Add(std::size_t slot, int count) {
        if (m_held == m_rows) Flush();
        m_slots[m_held] = slot;
        m_counts[m_held] = static_cast<std::size_t>(count);
        return m_values.data() + m_held++ * m_curves;
    }
    // Writes the rows held into the buffers, in the order they were added,
    // so that a later row on the same slot wins; before anything reads the
    // buffers.
    void Flush();

private:
    float* const* m_buffers = nullptr;
    std::size_t m_curves = 0;
    std::size_t m_lastSlot = 0;
    std::size_t m_rows = 0;
    std::size_t m_held = 0;
    std::vector<float> m_values;  // m_rows rows of m_curves
    std::vector<std::size_t> m_slots;
    std::vector<std::size_t> m_counts;
};
