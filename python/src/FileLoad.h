// Loading one file into a new well for the Python module: the reader its
// extension calls for, the load's messages and answers, and the arrays the
// module hands to Python (depths as doubles, null values as NaN).
#pragma once

#include "FileKind.h"
#include "LoadByKind.h"
#include "LoadChannels.h"

#include <wellport/petrix/TavPetrix.h>

#include <memory>
#include <string>
#include <vector>

enum class IndexChoice {
    Data,  // the depths of the data section are the well's samples
    Grid,  // the samples lie on the grid of the header's STRT, STOP and STEP
};

struct LoadedFile {
    FileKind kind = FileKind::Unknown;
    std::unique_ptr<TavPetrix> well;
    // The depth of every sample.
    std::vector<double> depth;
    bool irregular = false;
    // What the header said of the file and its range.
    HeaderFacts header;
    std::vector<LoadEvent> events;
};

// Loads the file at path. Every curve value equal to the well's null value
// (or to -999.25, a sample the data did not fill) becomes NaN. Raises
// OsFailure when the file cannot be opened or read, and WellportFailure when
// its kind is unknown, its header is malformed or not supported, or the load
// ended early (a question answered No, a failed column-text import).
// Runs without the interpreter's lock; answerer takes it when it needs it.
LoadedFile LoadFile(const std::string& path, IndexChoice index, const QuestionAnswerer& answerer);
