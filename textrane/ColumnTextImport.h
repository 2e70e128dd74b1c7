// ImportColumnText: the import of one column-text file behind the importer's
// entry points, with the settings of its parse.
#pragma once

#include "textrane/ColumnTextParser.h"
#include "textrane/WellFiller.h"

#include <wellport/platform/CString.h>

#include <cstddef>

class TavPetrix;

struct ImportSettings {
    // The threads the sample lines are parsed on, the caller's included; 0
    // for every core.
    int threads = 1;
    // The size of the pieces that the sample lines are cut into; 0 picks it.
    std::size_t pieceBytes = 0;
};

// Nonzero when the well now holds the file's data; 0 on failure, with the
// reason in the error log and the well untouched.
int ImportColumnText(const CString& path, TavPetrix& well, const ProjectUnits& project, const ImportSettings& settings);
