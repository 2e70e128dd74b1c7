// ReadSampleLines: the sample lines of one piece of a column-text file, each
// a depth and the other columns' values, with the line they fail at.
#pragma once

#include "textrane/ColumnTable.h"
#include "textrane/ColumnTextError.h"
#include "textrane/FieldSplitter.h"

#include <wellport/platform/CString.h>

#include <optional>
#include <string_view>
#include <vector>

struct SamplePiece {
    SampleRows rows;
    // The lines of the piece, up to and with the one that failed.
    long long lines = 0;
    // Why the piece stopped before its end, at a line counted from 1 at the
    // piece's first line.
    std::optional<ColumnTextError> failure;
};

// Reads text, whole lines each ended by LF, CR LF or a lone CR (the last may
// lack its end), as sample lines of the columns that names gives, split by
// splitter: blank lines and comments ('#') hold no sample, every other line
// holds one field per column, the depth first and never missing, each field
// a number of a 32-bit float's range or empty (the null value). Stops at the
// first line that does not fit.
SamplePiece ReadSampleLines(std::string_view text, const FieldSplitter& splitter, const std::vector<CString>& names);

// A reason's text, formatted as printf formats it.
CString FormatReason(const char* format, ...) __attribute__((format(printf, 1, 2)));
