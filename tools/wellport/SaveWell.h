// Saving a well as LAS or LBS into a safe output.
#pragma once

#include "FileKind.h"
#include "SafeOutput.h"

#include <string>

class TavPetrix;

// How numbers are written (--decimals).
enum class NumberWriting {
    Exact,         // each value the shortest text that reads back as itself (the library's exact numbers)
    FourDecimals,  // the classic layout: every data value with four decimals
};

// Writes the well, in the kind given (LAS or LBS), to target as a SafeOutput
// writes: through one temporary file that the library's save fills and
// renames over target. Raises ToolError naming target on failure.
void SaveWell(TavPetrix& well, FileKind kind, const std::string& target, const OutputOptions& options,
              NumberWriting numbers = NumberWriting::Exact);
