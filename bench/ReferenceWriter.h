// The reference writer: the floor for saving. It composes the whole file in
// one buffer with std::to_chars, which the floor writes at once (durably, as
// a save does: ReplaceWholeFile). It also makes the benchmark's input files,
// so they have the layout that a save produces.
#pragma once

#include "bench/FileBytes.h"

#include <wellport/petrix/TavPetrix.h>

#include <string>
#include <vector>

enum class LasLayout { Unwrapped, Wrapped };

// The header of each is the one a save writes for a well without header
// items; its numbers take four decimals, or more where a number needs them
// to read back as itself.
// A LAS file: unwrapped, numbers fixed with 4 decimals in fields of 10, each
// followed by a space; wrapped, the depth line and value lines of at most 77
// characters, numbers fixed with 4 decimals in at least 9 characters.
FileBytes ComposeLas(const TavPetrix& well, LasLayout layout);

// An LBS file: the header and the depth and curve columns as raw floats.
FileBytes ComposeLbs(const TavPetrix& well);

// The widths of the columns of an exact save (depth first): as wide as the
// widest shortest text of the column, at least ten.
std::vector<int> ExactColumnWidths(const TavPetrix& well);

// A LAS file with exact numbers, unwrapped: each number the shortest
// fixed-point text that reads back as itself (std::to_chars), right-aligned in
// its column's width and followed by a space; the header numbers shortest too.
FileBytes ComposeExactLas(const TavPetrix& well, const std::vector<int>& widths);

// Composes the LAS file and writes it with one plain write (the inputs).
void WriteLasReference(const std::string& path, const TavPetrix& well, LasLayout layout);

// A comma-separated column-text file: a line of the column names (DEPT and
// the curves'), a line of their units, then one line per sample, every number
// fixed with 4 decimals and nothing around it, lines ended by CR LF; written
// with one plain write.
void WriteCsvReference(const std::string& path, const TavPetrix& well);
