// Saving with the shared save by kind, whose file exceptions become the
// tool's messages.
#include "SaveByKind.h"
#include "SaveWell.h"
#include "ToolError.h"

#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <new>

void SaveWell(TavPetrix& well, FileKind kind, const std::string& target, const OutputOptions& options,
              NumberWriting numbers) {
    try {
        // The output's replacement is begun here, so that the save writes
        // into it and commits it: one temporary file and one rename.
        SaveByKind(well, kind, target, SaveSettings{numbers == NumberWriting::Exact, false},
                   [&](CFile& file) { BeginOutput(file, target, options); });
    } catch (const CFileException& error) {
        throw OutputFailure(target, error);
    } catch (const std::bad_alloc&) {
        throw ToolError(target, "not enough memory to write it");
    }
}
