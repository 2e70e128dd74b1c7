// The doubles of a LAS data read: for each curve whose floats lose digits of
// the numbers as written, a buffer of doubles beside its float buffer, slot
// for slot. A curve gets one at its first such value; the slots filled before
// take the number their float stands for, which that float holds exactly.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TavLXSSample;

class KeptDoubles {
public:
    using FloatBuffers = std::vector<float*>;

    // numCurves buffers of slots each, none made yet.
    void Reset(int numCurves, std::size_t slots);
    // The sample's first numValues values were placed on slot of the float
    // buffers, which hold filledSlots valid slots (the slot among them).
    void Place(const TavLXSSample& sample, int numValues, std::size_t slot, std::size_t filledSlots,
               const FloatBuffers& floats);
    // The same for a sample held apart from its record: the positions of its
    // wide values and all its values as doubles.
    void Place(const int* wide, int numWide, const double* values, int numValues, std::size_t slot,
               std::size_t filledSlots, const FloatBuffers& floats);
    // True when placing a sample with these wide values makes a buffer.
    bool Makes(const int* wide, int numWide, int numValues) const;
    // Makes the buffers that these wide values call for, without placing the
    // sample: a reader that places the doubles itself writes slot for slot
    // what Place writes, into every buffer made (Buffers, Slots).
    void Make(const int* wide, int numWide, int numValues, std::size_t filledSlots, const FloatBuffers& floats);
    std::size_t Slots() const { return m_slots; }
    // The buffer of curve buffer i, or null when its floats lose nothing.
    const double* Of(int i) const;
    // The buffers made, for a reordering of the slots.
    std::vector<std::unique_ptr<double[]>>& Buffers() { return m_buffers; }

private:
    std::vector<std::unique_ptr<double[]>> m_buffers;
    std::vector<int> m_made;
    std::size_t m_slots = 0;
};
