// Saving with the shared save by kind, whose file exceptions become the
// module's failures.
#include "FileSave.h"
#include "Failures.h"
#include "FileKind.h"
#include "SaveByKind.h"

#include <wellport/platform/CException.h>

#include <cerrno>

// Settles the kind before anything is written, so a refused kind never reaches SaveByKind; a
// CFileException from the save leaves as an OsFailure carrying the path.
void SaveFile(TavPetrix& well, const std::string& path, std::optional<int> decimals, FileKind chosen,
              bool version1, int layout) {
    // An explicit choice wins over the extension: Las with a path ending in .txt passes the check
    // below.
    const FileKind kind = chosen == FileKind::Unknown ? FileKindOf(path) : chosen;
    if (kind == FileKind::Unknown || kind == FileKind::ColumnText) {
        throw WellportFailure(FailureKind::Unsupported, path + ": only LAS (.las) and LBS (.lbs) files are written");
    }
    // Only the presence of decimals counts; its number goes no further.
    const bool exactNumbers = !decimals.has_value();
    try {
        SaveByKind(well, kind, path, SaveSettings{exactNumbers, version1, layout});
    } catch (const CFileException& error) {
        // Without a positive system code the error number is EIO, and only the message tells the
        // cause.
        const int osError = error.m_lOsError > 0 ? static_cast<int>(error.m_lOsError) : EIO;
        throw OsFailure(osError, path, path + ": cannot write: " + CFileException::CauseText(error.m_cause));
    }
}
