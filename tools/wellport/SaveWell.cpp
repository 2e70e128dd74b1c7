// Saving through TavReaderLAS and TavReaderLBS, whose file exceptions become
// the tool's messages.
#include "SaveWell.h"
#include "ToolError.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <new>

namespace {

// Writes a well through the library class for its kind into the output's temporary file, turning
// file and memory exceptions into ToolError. Commit is not called here, so the target stays as it
// was until the caller commits.
constexpr unsigned int kWriteFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

template <typename Reader>
void SaveAs(TavPetrix& well, const std::string& path, NumberWriting numbers) {
    Reader writer;
    writer.SetExactNumbers(numbers == NumberWriting::Exact ? 1 : 0);
    writer.Open(path.c_str(), kWriteFlags);
    writer.Save(well);
}

}  // namespace

void SaveWell(TavPetrix& well, FileKind kind, const SafeOutput& output, NumberWriting numbers) {
    try {
        // Anything other than Lbs is written as LAS, ColumnText and Unknown included.
        if (kind == FileKind::Lbs) {
            SaveAs<TavReaderLBS>(well, output.TemporaryPath(), numbers);
        } else {
            SaveAs<TavReaderLAS>(well, output.TemporaryPath(), numbers);
        }
    } catch (const CFileException& error) {
        // The message names the target, not the temporary path that was opened.
        throw ToolError(output.Target(), "cannot write: " + FileErrorCause(error));
    } catch (const std::bad_alloc&) {
        throw ToolError(output.Target(), "not enough memory to write it");
    }
}
