// ReadColumnText: reads a column-text file into a ColumnTable.
#pragma once

#include "textrane/ColumnTable.h"

#include <wellport/platform/CFile.h>

#include <cstddef>

struct ImportSettings {
    // The threads the sample lines are parsed on, the caller's included; 0
    // for every core.
    int threads = 1;
    // The size of the pieces that the sample lines are cut into; 0 picks it.
    std::size_t pieceBytes = 0;
};

// Lines that begin with '#' and blank lines are skipped. The first other line
// names the columns and fixes the delimiter; a second line whose fields hold
// no number gives the units; every further line is one sample, the depth
// first. Raises ColumnTextError at the first line that does not fit, and
// CFileException when the file cannot be read. The table is the same on any
// number of threads and in pieces of any size.
ColumnTable ReadColumnText(CFile& file, const ImportSettings& settings = {});
