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

// The layout of a LAS output (--wrap).
enum class WrapChoice {
    Keep,  // the layout of the LAS file the well was read from; by width for any other input
    Auto,  // by width: wrapped when a sample's line would be longer than 200 characters
    Yes,   // always wrapped
    No,    // always one line per sample, however wide
};

// Writes the well, in the kind given (LAS or LBS), to target as a SafeOutput
// writes: through one temporary file that the library's save fills and
// renames over target. Raises ToolError naming target on failure.
void SaveWell(TavPetrix& well, FileKind kind, const std::string& target, const OutputOptions& options,
              NumberWriting numbers = NumberWriting::Exact, WrapChoice wrap = WrapChoice::Keep);
