// A well of the well model built from the Python pieces of a Well, for a save.
#pragma once

#include <wellport/petrix/TavPetrix.h>

#include <pybind11/pybind11.h>

#include <memory>

// parts: depth (float64 array, increasing or decreasing), index (mnemonic,
// unit, description, api_code of the index curve), curves (a list of
// (mnemonic, unit, description, api_code, float32 array)), null, depth_unit
// and items (a list of (section, mnemonic, unit, value, description), value
// a str or a float). NaN values are stored as the null value. Raises
// WellportFailure (unsupported) for depths the writers cannot describe, and
// ValueError for a curve whose length differs from the depths'. Needs the
// interpreter's lock.
std::unique_ptr<TavPetrix> WellFromPython(const pybind11::dict& parts);
