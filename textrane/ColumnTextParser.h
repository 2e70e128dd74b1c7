// ReadColumnText: reads a column-text file into a ColumnTable.
#pragma once

#include "textrane/ColumnTable.h"

#include <wellport/platform/CFile.h>

#include <cstddef>

class ImportThreads;

// Lines that begin with '#' and blank lines are skipped. The first other line
// names the columns and fixes the delimiter; a second line whose fields hold
// no number gives the units; every further line is one sample, the depth
// first. Raises ColumnTextError at the first line that does not fit, and
// CFileException when the file cannot be read. The sample lines are parsed
// in pieces of pieceBytes (0 picks the size) on the threads; the table is the
// same on any number of threads and in pieces of any size.
ColumnTable ReadColumnText(CFile& file, ImportThreads& threads, std::size_t pieceBytes = 0);
