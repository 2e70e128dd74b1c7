// The library's readers, chosen by extension.
#include "LoadedFile.h"

#include "support/TestSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>

#include <cctype>
#include <filesystem>

namespace wptest {

std::unique_ptr<TavPetrix> LoadWithLibrary(const std::string& path) {
    MessageBoxRecorder boxes;
    ErrLogRecorder log;
    auto well = std::make_unique<TavPetrix>();
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::unique_ptr<TavFileReader> reader;
    if (extension == ".las") {
        reader = std::make_unique<TavReaderLAS>();
    } else if (extension == ".lbs") {
        reader = std::make_unique<TavReaderLBS>();
    } else {
        reader = std::make_unique<TavReaderAscii>();
    }
    reader->Open(path.c_str(), CFile::modeRead);
    reader->Load(*well);
    return well;
}

}  // namespace wptest
