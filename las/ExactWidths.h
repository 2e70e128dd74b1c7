// The column widths of a LAS data block with exact numbers: the widest of
// the shortest fixed-point texts of each column (a depth as a double, a
// value as a 32-bit float, or as a double for a curve that keeps doubles),
// found in one pass over the numbers that keeps none of their texts, so that
// the columns can be aligned and the layout chosen before a line is written
// while the lines themselves are formatted piece by piece as they are
// written.
#pragma once

#include <cstddef>
#include <vector>

class WrittenValues;

class ExactWidths {
public:
    // Column 0 holds the depths, column k + 1 the values of curve k.
    ExactWidths(const std::vector<double>& depths, const WrittenValues& values);

    int NumSamples() const { return m_numSamples; }
    int NumColumns() const { return static_cast<int>(m_widest.size()); }
    int Widest(int column) const { return m_widest[static_cast<std::size_t>(column)]; }

private:
    int m_numSamples;
    std::vector<int> m_widest;
};

// The depth that an exact data line writes: a depth that is not a number
// (beyond a host's irregular depths) is written as the null value.
double WrittenExactDepth(double depth);
