// ColumnTable: what a column-text file holds, as read and before any check of
// its depths: the column names and units, and the samples, kept as the pieces
// of the file they were read in.
#pragma once

#include <wellport/platform/CString.h>

#include <cstddef>
#include <memory>
#include <vector>

// The samples of one piece of the file, in the order of the file.
struct SampleRows {
    std::size_t numRows = 0;
    std::size_t width = 0;  // the columns besides the depth
    std::size_t capacity = 0;  // the rows the arrays have room for
    // The depth of every row at full precision.
    std::unique_ptr<double[]> depths;
    // The other columns of every row, row by row, the null value for an empty field.
    std::unique_ptr<float[]> values;
    // For each line of the piece that holds no sample (blank or a comment),
    // the rows before it: a row's line follows from them.
    std::vector<std::size_t> linesWithoutSample;
    // The line of the file before the piece's first line.
    long long lineBefore = 0;

    // The line of the file that holds the row.
    long long LineOf(std::size_t row) const;
};

struct ColumnTable {
    int GetNumColumns() const { return static_cast<int>(names.size()); }
    int GetNumRows() const { return static_cast<int>(depths.size()); }
    // The line of the file that holds a row (counting from 0 in file order).
    int RowLine(std::size_t row) const;

    std::vector<CString> names;
    // One per column, without brackets; all empty when the file has no units line.
    std::vector<CString> units;
    // The depth of every row at full precision, in the order of the file.
    std::vector<double> depths;
    // The other columns, piece by piece in the order of the file; their
    // depths are copied into depths and dropped.
    std::vector<SampleRows> pieces;
    // The number of the last line read.
    int lastLine = 0;
};
