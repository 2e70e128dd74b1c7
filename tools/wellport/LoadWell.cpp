// Loading a file for the tool: the shared load by kind, with the platform's
// exceptions turned into the tool's messages.
#include "LoadWell.h"
#include "StandardInput.h"
#include "ToolError.h"

#include <wellport/platform/CException.h>

#include <cerrno>
#include <filesystem>
#include <new>

namespace {

// Loads one well and rewords the failures it catches as ToolErrors under the input's name.
// LoadWell replaces standard input by a copy with a path and calls itself on that path. Otherwise
// it settles the file's kind first, and only for a known kind creates the well and hands it to
// LoadByKind. The caller's LoadMessages links the steps: its state words an abandoned load, and
// RequireWellFormed asks it after a load that returned normally.
ToolError FolderError(const std::string& path) {
    return ToolError(path, "is a folder, not a file; give the files in it, such as " +
                               (std::filesystem::path(path) / "*.las").string() +
                               " (info, check and convert walk a folder with -r)");
}

std::string AbandonedLoadMessage(const LoadMessages& messages) {
    if (!messages.Declined()) return "the load failed";
    std::string text = "the load stopped: a question about bad data was answered no";
    if (messages.Policy() == QuestionPolicy::Stop) {
        text += " (--on-bad-sample stop; use --on-bad-sample continue or ask to accept such samples)";
    }
    return text;
}

}  // namespace

LoadedWell LoadWell(const std::string& input, const LoadMessages& messages, DepthIndexChoice index,
                    bool headerOnly, int loadThreads) {
    if (IsStandardInput(input)) {
        // The copy must outlive the nested call, which reads it by path. An error from that call
        // names the copy, so it is raised again under the input's own name.
        const StandardInputCopy copy;
        try {
            return LoadWell(copy.Path(), messages, index, headerOnly, loadThreads);
        } catch (const ToolError& error) {
            throw ToolError(InputName(input), error.what());
        }
    }
    const std::string& path = input;
    LoadedWell loaded;
    loaded.kind = FileKindOf(path);
    // A folder is found by the open that fails on it; one of no known kind is
    // never opened.
    if (loaded.kind == FileKind::Unknown) {
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) throw FolderError(path);
        throw ToolError(path, UnknownKindMessage());
    }
    loaded.well = std::make_unique<TavPetrix>();
    // Set through the reference that LoadByKind takes. The handler below needs it to tell a failed
    // open from a failed read, and EISDIR counts as a folder only while it is false.
    bool opened = false;
    try {
        loaded.header =
            LoadByKind(path, loaded.kind, index == DepthIndexChoice::FromData, *loaded.well, opened, headerOnly,
                       loadThreads);
    } catch (const CFileException& error) {
        if (!opened && error.m_lOsError == EISDIR) throw FolderError(path);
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
