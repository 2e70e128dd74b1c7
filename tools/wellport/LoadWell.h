// Loading one file into a new well with the reader its extension calls for.
#pragma once

#include "DepthIndexChoice.h"
#include "FileKind.h"
#include "LoadByKind.h"
#include "LoadMessages.h"

#include <wellport/petrix/TavPetrix.h>

#include <memory>
#include <string>

struct LoadedWell {
    FileKind kind = FileKind::Unknown;
    std::unique_ptr<TavPetrix> well;
    // What the header said of the file and its range.
    HeaderFacts header;
};

// Loads the file at path while messages collects what the load raises;
// headerOnly reads a LAS or LBS file's header alone (curves without values);
// loadThreads is the thread setting of a LAS load (LoadByKind.h).
// Raises ToolError when the kind is unknown, the file cannot be opened or
// read, or the load was abandoned (a question answered No, a failed import).
LoadedWell LoadWell(const std::string& path, const LoadMessages& messages,
                    DepthIndexChoice index = DepthIndexChoice::FromData, bool headerOnly = false,
                    int loadThreads = kThreadsBySize);

// Raises ToolError when the header reader reported the file malformed: such a
// load is incomplete, and nothing may be written from it.
void RequireWellFormed(const LoadMessages& messages);
