// Saving a well as LAS or LBS, told by the path's extension.
#pragma once

#include <wellport/petrix/TavPetrix.h>

#include <optional>
#include <string>

// Writes the well to path, the kind told by target's extension (path may be
// a temporary file beside target). decimals: none for exact numbers, 4 for
// the classic four decimals. Raises OsFailure when the file cannot be
// written and WellportFailure (unsupported) for a kind that is not written.
// Runs without the interpreter's lock.
void SaveFile(TavPetrix& well, const std::string& path, const std::string& target, std::optional<int> decimals);
