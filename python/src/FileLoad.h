// Loading one file, or a file's bytes, into a new well for the Python module:
// the reader its kind calls for, the load's messages and answers, and the arrays the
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

struct LoadOptions {
    IndexChoice index = IndexChoice::Data;
    // The kind to read the file as; FileKind::Unknown tells it from the
    // file's first bytes, and from its name's extension when they do not.
    FileKind kind = FileKind::Unknown;
    // Read the header only: the well gets no samples and its curves no values.
    bool headerOnly = false;
    // The thread setting of a LAS load (LoadByKind.h).
    int loadThreads = kThreadsBySize;
};

struct LoadedFile {
    FileKind kind = FileKind::Unknown;
    std::unique_ptr<TavPetrix> well;
    // The depth of every sample; none for a header-only load.
    std::vector<double> depth;
    bool irregular = false;
    bool headerOnly = false;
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
LoadedFile LoadFile(const std::string& path, const LoadOptions& options, const QuestionAnswerer& answerer);

// Loads a file's bytes held in memory, as LoadFile does; name is what the
// messages call it, and nameForKind a file name whose extension tells the
// kind when the bytes do not (may be empty: such bytes are column text). The
// readers read files, so the bytes go to a temporary file of the user's own
// (mode 0600) that is removed when the load ends.
LoadedFile LoadContent(const std::string& bytes, const std::string& name, const std::string& nameForKind,
                       const LoadOptions& options, const QuestionAnswerer& answerer);
