// Fuzz entry points for LAS and LBS loads: the input is the file; every load
// must end with a well, a message, a log entry or a platform exception, leave
// the file as it was and create float data in proportion to it.
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>

namespace wpfuzz {
namespace {

// Loads the file twice with one reader (the second load reuses the cached
// header and reads the data again) into two wells.
template <typename Reader>
void LoadTwice(const char* path, std::size_t size) {
    Reader reader;
    reader.Open(path, CFile::modeRead | CFile::shareDenyWrite);
    for (int round = 0; round < 2; ++round) {
        TavPetrix well;
        try {
            reader.Load(well);
        } catch (const CUserException&) {
            // A question answered No, or a failure already logged.
        }
        CheckWellAfterLoad(well, size);
    }
}

template <typename Reader>
int FuzzLoad(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    file.Assign(data, size);
    InputAnswers answers(data, size);
    try {
        LoadTwice<Reader>(file.Path(), size);
    } catch (const CFileException&) {
        // A failed read of the platform file ends the load; that is allowed.
    }
    Require(file.Holds(data, size), "a load changed its file");
    return 0;
}

}  // namespace

int FuzzLasLoad(const std::uint8_t* data, std::size_t size) { return FuzzLoad<TavReaderLAS>(data, size); }

int FuzzLbsLoad(const std::uint8_t* data, std::size_t size) { return FuzzLoad<TavReaderLBS>(data, size); }

}  // namespace wpfuzz
