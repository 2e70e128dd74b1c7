// Saving through TavReaderLAS and TavReaderLBS, whose file exceptions become
// the module's failures.
#include "FileSave.h"
#include "Failures.h"
#include "FileKind.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <cerrno>

namespace {

constexpr unsigned int kWriteFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

template <typename Writer>
void SaveAs(TavPetrix& well, const std::string& path, bool exactNumbers, bool version1) {
    Writer writer;
    writer.SetExactNumbers(exactNumbers ? 1 : 0);
    writer.SetWritesVersion1(version1 ? 1 : 0);
    writer.Open(path.c_str(), kWriteFlags);
    writer.Save(well);
}

}  // namespace

void SaveFile(TavPetrix& well, const std::string& path, std::optional<int> decimals, FileKind chosen,
              bool version1) {
    const FileKind kind = chosen == FileKind::Unknown ? FileKindOf(path) : chosen;
    if (kind == FileKind::Unknown || kind == FileKind::ColumnText) {
        throw WellportFailure(FailureKind::Unsupported, path + ": only LAS (.las) and LBS (.lbs) files are written");
    }
    const bool exactNumbers = !decimals.has_value();
    try {
        if (kind == FileKind::Lbs) {
            SaveAs<TavReaderLBS>(well, path, exactNumbers, version1);
        } else {
            SaveAs<TavReaderLAS>(well, path, exactNumbers, version1);
        }
    } catch (const CFileException& error) {
        const int osError = error.m_lOsError > 0 ? static_cast<int>(error.m_lOsError) : EIO;
        throw OsFailure(osError, path, path + ": cannot write: " + CFileException::CauseText(error.m_cause));
    }
}
