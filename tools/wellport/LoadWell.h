// Loading one file into a new well with the reader its extension calls for.
#pragma once

#include "DepthIndexChoice.h"
#include "FileKind.h"
#include "LoadMessages.h"

#include <wellport/petrix/TavPetrix.h>

#include <memory>
#include <string>

struct LoadedWell {
    FileKind kind = FileKind::Unknown;
    std::unique_ptr<TavPetrix> well;
    // What the version section said; only LAS and LBS files have one.
    bool hasVersionSection = false;
    bool version1 = false;
    bool wrapped = false;
    // A LAS load from the data found the header's range in disagreement with
    // the data; the header's STRT, STOP and STEP as the file gives them.
    bool headerDisagrees = false;
    double headerStart = 0;
    double headerStop = 0;
    double headerStep = 0;
};

// Loads the file at path while messages collects what the load raises.
// Raises ToolError when the kind is unknown, the file cannot be opened or
// read, or the load was abandoned (a question answered No, a failed import).
LoadedWell LoadWell(const std::string& path, const LoadMessages& messages,
                    DepthIndexChoice index = DepthIndexChoice::FromData);

// Raises ToolError when the header reader reported the file malformed: such a
// load is incomplete, and nothing may be written from it.
void RequireWellFormed(const LoadMessages& messages);
