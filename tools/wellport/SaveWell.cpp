// Saving with the shared save by kind, whose file exceptions become the
// tool's messages.
#include "SaveByKind.h"
#include "SaveWell.h"
#include "ToolError.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <new>

namespace {

int LayoutOf(WrapChoice wrap, const TavPetrix& well) {
    switch (wrap) {
        case WrapChoice::Keep:
            if (well.GetFileWrapped() == 1) return TavReaderLAS::kLayoutWrapped;
            if (well.GetFileWrapped() == 0) return TavReaderLAS::kLayoutUnwrapped;
            return TavReaderLAS::kLayoutByWidth;
        case WrapChoice::Yes: return TavReaderLAS::kLayoutWrapped;
        case WrapChoice::No: return TavReaderLAS::kLayoutUnwrapped;
        case WrapChoice::Auto: break;
    }
    return TavReaderLAS::kLayoutByWidth;
}

}  // namespace

void SaveWell(TavPetrix& well, FileKind kind, const std::string& target, const OutputOptions& options,
              NumberWriting numbers, WrapChoice wrap) {
    try {
        // The output's replacement is begun here, so that the save writes
        // into it and commits it: one temporary file and one rename.
        SaveByKind(well, kind, target, SaveSettings{numbers == NumberWriting::Exact, false, LayoutOf(wrap, well)},
                   [&](CFile& file) { BeginOutput(file, target, options); });
    } catch (const CFileException& error) {
        throw OutputFailure(target, error);
    } catch (const std::bad_alloc&) {
        throw ToolError(target, "not enough memory to write it");
    }
}
