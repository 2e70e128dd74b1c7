// The Python form of a loaded file: a dict of plain values and numpy arrays
// that the package's Well class is built from. The arrays share the memory
// of the loaded well, which lives as long as any of them.
#pragma once

#include "FileLoad.h"

#include <pybind11/pybind11.h>

// Keys: kind ("las", "lbs", "text"), depth (float64 array), index (the index
// curve's mnemonic, unit, description and API code, or None), curves (a list
// of (mnemonic, unit, description, api_code, float32 array) for the other
// curves, in file order), null, depth_unit, irregular, header (a dict of
// section name to a list of (mnemonic, unit, value, description), value a
// str or a float), other (the ~O text) and messages (a list of (channel,
// text, kind, line, depth), channel "notice", "question" or "log", the rest
// as ProblemFacts gives them), header_range ((start, stop, step, agrees),
// each number None when absent and agrees None when the data were not read;
// None for column text) and header_only. Needs the interpreter's lock.
pybind11::dict LoadedFileToPython(LoadedFile loaded);

// A problem's facts as the package's exceptions and warnings carry them:
// kind its name (str), line an int and depth a float, or None when it has none.
struct ProblemFacts {
    pybind11::object kind;
    pybind11::object line;
    pybind11::object depth;
};
ProblemFacts ProblemFactsToPython(const LoadEvent& event);
