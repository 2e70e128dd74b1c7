// The library's readers, chosen by extension.
#include "LoadedFile.h"

#include "support/TestSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>

#include <cctype>
#include <filesystem>
#include <utility>

namespace wptest {

// Picks a reader by the lower-cased extension, opens the file and loads it into a new TavPetrix
// that the caller owns. Any extension other than .las or .lbs goes to the column-text reader. The
// two recorders are declared first, so they are in place before the load and outlive the reader.
std::unique_ptr<TavPetrix> LoadWithLibrary(const std::string& path, Depths depths) {
    MessageBoxRecorder boxes;
    ErrLogRecorder log;
    auto well = std::make_unique<TavPetrix>();
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::unique_ptr<TavFileReader> reader;
    if (extension == ".las" || extension == ".lbs") {
        std::unique_ptr<TavReaderLXS> lxs;
        if (extension == ".las") {
            lxs = std::make_unique<TavReaderLAS>();
        } else {
            lxs = std::make_unique<TavReaderLBS>();
        }
        // Set through the TavReaderLXS pointer, before the move below leaves only the general
        // reader type, and before Load.
        lxs->SetDataDefinedIndex(depths == Depths::FromData ? 1 : 0);
        reader = std::move(lxs);
    } else {
        reader = std::make_unique<TavReaderAscii>();
    }
    reader->Open(path.c_str(), CFile::modeRead);
    reader->Load(*well);
    return well;
}

}  // namespace wptest
