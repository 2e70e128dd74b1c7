// Saving a well as LAS or LBS into a safe output.
#pragma once

#include "FileKind.h"
#include "SafeOutput.h"

class TavPetrix;

// Writes the well, in the kind given (LAS or LBS), into the output's
// temporary file; raises ToolError naming the output's target on failure.
void SaveWell(TavPetrix& well, FileKind kind, const SafeOutput& output);
