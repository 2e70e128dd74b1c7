// Opening and loading through TavReaderLAS, TavReaderLBS or TavReaderAscii,
// with the platform's exceptions turned into the tool's messages.
#include "LoadWell.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include <filesystem>
#include <new>
#include <type_traits>

namespace {

constexpr unsigned int kReadFlags = CFile::modeRead | CFile::shareDenyWrite;

// What the header of a LAS or LBS file said about its range.
template <typename Reader>
void TellRange(const Reader& reader, LoadedWell& loaded) {
    loaded.headerStart = reader.GetDeclaredStart();
    loaded.headerStop = reader.GetDeclaredStop();
    loaded.headerStep = reader.GetDeclaredStep();
    if constexpr (std::is_same_v<Reader, TavReaderLAS>) loaded.headerDisagrees = reader.HeaderDisagreesWithData() != 0;
}

std::string AbandonedLoadMessage(const LoadMessages& messages) {
    if (!messages.Declined()) return "the load failed";
    std::string text = "the load stopped: a question about bad data was answered no";
    if (messages.Policy() == QuestionPolicy::Stop) {
        text += " (--on-bad-sample stop; use --on-bad-sample continue or ask to accept such samples)";
    }
    return text;
}

template <typename Reader>
void LoadHeaderFile(const std::string& path, LoadedWell& loaded, bool& opened, DepthIndexChoice index) {
    Reader reader;
    reader.SetDataDefinedIndex(index == DepthIndexChoice::FromData ? 1 : 0);
    reader.Open(path.c_str(), kReadFlags);
    opened = true;
    reader.Load(*loaded.well);
    loaded.hasVersionSection = true;
    loaded.version1 = reader.IsVersion1() != 0;
    loaded.wrapped = reader.IsWrapped() != 0;
    TellRange(reader, loaded);
}

void LoadColumnText(const std::string& path, LoadedWell& loaded, bool& opened) {
    TavReaderAscii reader;
    reader.Open(path.c_str(), kReadFlags);
    opened = true;
    reader.Load(*loaded.well);
}

}  // namespace

LoadedWell LoadWell(const std::string& input, const LoadMessages& messages, DepthIndexChoice index) {
    if (IsStandardInput(input)) {
        const StandardInputCopy copy;
        try {
            return LoadWell(copy.Path(), messages, index);
        } catch (const ToolError& error) {
            throw ToolError(InputName(input), error.what());
        }
    }
    const std::string& path = input;
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw ToolError(path, "is a folder, not a file; give the files in it, such as " +
                                  (std::filesystem::path(path) / "*.las").string());
    }
    LoadedWell loaded;
    loaded.kind = FileKindOf(path);
    loaded.well = std::make_unique<TavPetrix>();
    bool opened = false;
    try {
        switch (loaded.kind) {
            case FileKind::Las: LoadHeaderFile<TavReaderLAS>(path, loaded, opened, index); break;
            case FileKind::Lbs: LoadHeaderFile<TavReaderLBS>(path, loaded, opened, index); break;
            case FileKind::ColumnText: LoadColumnText(path, loaded, opened); break;
            case FileKind::Unknown: throw ToolError(path, UnknownKindMessage());
        }
    } catch (const CFileException& error) {
        throw ToolError(path, std::string(opened ? "cannot read: " : "cannot open: ") + FileErrorCause(error));
    } catch (const CUserException&) {
        throw ToolError(path, AbandonedLoadMessage(messages));
    } catch (const std::bad_alloc&) {
        throw ToolError(path, "not enough memory to load it");
    }
    return loaded;
}

void RequireWellFormed(const LoadMessages& messages) {
    if (messages.Malformed()) {
        throw ToolError(messages.File(), "the header is malformed (see the message above); nothing was written");
    }
}
