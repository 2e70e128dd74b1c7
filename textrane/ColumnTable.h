// ColumnTable: what a column-text file holds, as read and before any check of
// its depths: the column names and units, and the samples row by row.
#pragma once

#include <wellport/platform/CString.h>

#include <cstddef>
#include <vector>

struct ColumnTable {
    int GetNumColumns() const { return static_cast<int>(names.size()); }
    int GetNumRows() const { return static_cast<int>(depths.size()); }
    // One value; rows and columns count from 0, the depth being column 0.
    float GetValue(int row, int column) const {
        return values[static_cast<std::size_t>(row) * names.size() + static_cast<std::size_t>(column)];
    }

    std::vector<CString> names;
    // One per column, without brackets; all empty when the file has no units line.
    std::vector<CString> units;
    // The depth of every row at full precision, in the order of the file.
    std::vector<double> depths;
    // The line of the file that holds each row.
    std::vector<int> rowLines;
    // Every column of every row, the null value for an empty field.
    std::vector<float> values;
    // The number of the last line read.
    int lastLine = 0;
};
