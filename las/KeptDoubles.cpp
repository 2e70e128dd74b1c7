// KeptDoubles: buffers made on the first value that needs one.
#include "las/KeptDoubles.h"

#include "external/WellModel.h"
#include "readers/FloatDigits.h"
#include "las/TavLXSSample.h"

#include <cmath>


using wellport::detail::DoubleOfShortestFloat;

// Clearing before resizing leaves every entry null, so no curve keeps a buffer from an earlier
// read. A negative count gives no entries.
void KeptDoubles::Reset(int numCurves, std::size_t slots) {
    m_buffers.clear();
    m_buffers.resize(static_cast<std::size_t>(numCurves > 0 ? numCurves : 0));
    m_made.clear();
    m_slots = slots;
}

void KeptDoubles::Place(const TavLXSSample& sample, int numValues, std::size_t slot, std::size_t filledSlots,
                        const FloatBuffers& floats) {
    // Once any buffer exists, samples without wide values must be placed too, or their slots in it
    // would stay unset.
    if (sample.GetNumWide() == 0 && m_made.empty()) return;
    Place(sample.WidePositions(), sample.GetNumWide(), sample.DoubleValues(), numValues, slot, filledSlots, floats);
}

// Tests the same conditions as Make but changes nothing, so that PieceLoad can first place the
// floats that Make will copy. A negative position becomes a huge index and fails the bounds check.
bool KeptDoubles::Makes(const int* wide, int numWide, int numValues) const {
    for (int n = 0; n < numWide; ++n) {
        const std::size_t at = static_cast<std::size_t>(wide[n]);
        if (wide[n] < numValues && at < m_buffers.size() && !m_buffers[at]) return true;
    }
    return false;
}

void KeptDoubles::Place(const int* wide, int numWide, const double* values, int numValues, std::size_t slot,
                        std::size_t filledSlots, const FloatBuffers& floats) {
    // Comes first so that a buffer made for this sample is in m_made when the loop below writes
    // the sample's doubles over the copied float.
    Make(wide, numWide, numValues, filledSlots, floats);
    if (slot >= m_slots) return;
    for (const int position : m_made) {
        m_buffers[static_cast<std::size_t>(position)][slot] =
            position < numValues ? values[position] : double{TavPetrix::kNullValue};
    }
}

void KeptDoubles::Make(const int* wide, int numWide, int numValues, std::size_t filledSlots,
                       const FloatBuffers& floats) {
    for (int n = 0; n < numWide; ++n) {
        const int position = wide[n];
        const std::size_t at = static_cast<std::size_t>(position);
        // A position listed twice is skipped the second time, its buffer being made by then.
        if (position >= numValues || at >= m_buffers.size() || m_buffers[at]) continue;
        // Left uninitialized: slots from filledSlots on hold no meaningful value until a sample is
        // placed there.
        auto buffer = std::make_unique_for_overwrite<double[]>(m_slots);
        const float* floatValues = floats[at];
        // The slots filled so far are mostly runs of one value (the null of
        // slots no sample reached), each run converted once.
        float last = 0;
        double lastDouble = DoubleOfShortestFloat(last);
        for (std::size_t i = 0; i < filledSlots && i < m_slots; ++i) {
            // The sign is compared because 0 == -0 would otherwise merge the two. NaN equals
            // nothing, so it is converted every time.
            if (!(floatValues[i] == last && std::signbit(floatValues[i]) == std::signbit(last))) {
                last = floatValues[i];
                lastDouble = DoubleOfShortestFloat(last);
            }
            buffer[i] = lastDouble;
        }
        m_buffers[at] = std::move(buffer);
        // Place visits only the positions in m_made, so each new buffer must be entered here.
        m_made.push_back(position);
    }
}

// Null also for an index out of range. The buffer stays owned here and is freed by Reset.
const double* KeptDoubles::Of(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_buffers.size()) return nullptr;
    return m_buffers[static_cast<std::size_t>(i)].get();
}
