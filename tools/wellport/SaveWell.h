// Saving a well as LAS or LBS into a safe output.
#pragma once

#include "FileKind.h"
#include "SafeOutput.h"

class TavPetrix;

// How numbers are written (--decimals).
enum class NumberWriting {
    Exact,         // each value the shortest text that reads back as itself (the library's exact numbers)
    FourDecimals,  // the classic layout: every data value with four decimals
};

// Writes the well, in the kind given (LAS or LBS), into the output's
// temporary file; raises ToolError naming the output's target on failure.
void SaveWell(TavPetrix& well, FileKind kind, const SafeOutput& output, NumberWriting numbers = NumberWriting::Exact);
