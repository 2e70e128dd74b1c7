// The lines of the rows of a column table.
#include "textrane/ColumnTable.h"

#include <algorithm>

// Turns a row number into its line in the file, first finding the piece that holds the row, then
// counting the lines without a sample ahead of it.
long long SampleRows::LineOf(std::size_t row) const {
    // With lineBefore 10 and linesWithoutSample {0, 2}, row 1 has one such line ahead of it: 10 +
    // 1 + 1 + 1 = 13.
    const auto before = std::upper_bound(linesWithoutSample.begin(), linesWithoutSample.end(), row);
    return lineBefore + static_cast<long long>(row) + 1 + (before - linesWithoutSample.begin());
}

int ColumnTable::RowLine(std::size_t row) const {
    for (const SampleRows& piece : pieces) {
        if (row < piece.numRows) return static_cast<int>(piece.LineOf(row));
        row -= piece.numRows;
    }
    // A row past the last piece gets the last line read.
    return lastLine;
}
