// Loads a file with the library itself, to compare what the tool wrote.
#pragma once

#include <wellport/petrix/TavPetrix.h>

#include <memory>
#include <string>

namespace wptest {

// Where a LAS or LBS load takes its depths: the header's snapped grid (the
// library's default) or the data, as the tool reads.
enum class Depths { HeaderGrid, FromData };

// Loads a LAS, LBS or column-text file (by its extension, in any case), answering every
// question Yes and keeping the message boxes and log entries off the screen.
std::unique_ptr<TavPetrix> LoadWithLibrary(const std::string& path, Depths depths = Depths::HeaderGrid);

}  // namespace wptest
