// SafeOutput: an output file written in full before it appears. The content
// goes to one private temporary file in the target's folder, which is renamed
// over the target only when complete; until then, and after any failure, the
// target is untouched and the temporary file is removed. A device, a pipe or
// the process's own standard output is written in place instead, and a
// symbolic link keeps its place: the file it leads to is the one replaced.
#pragma once

#include "ToolError.h"

#include <wellport/platform/CFile.h>

#include <optional>
#include <string>
#include <unordered_set>

class CFileException;

// How an output is written.
struct OutputOptions {
    // An existing target is replaced (--force); else it stops the write.
    bool replace = false;
    // The content and the rename are flushed to the disk before the output
    // counts as written; else the system writes them back in its own time.
    bool sync = true;
    // With sync, the folder's new entry is left for the caller to flush, once
    // for many outputs, before it tells of them.
    bool folderSyncedByCaller = false;
    // The caller found nothing at the target when it listed the folder (with
    // OutputFolderNames): the target is not looked up again.
    bool targetFree = false;
};

// Raises ToolError when the target must not be written: it is the same file
// as the input, or it exists and replace is false. A target that is written
// in place (a device, a pipe) is never refused.
void CheckOutputTarget(const std::string& input, const std::string& target, bool replace);

// Begins file's replacement of target as the options say, and removes the
// temporary files of ours that an earlier run in that folder left behind over
// a day ago (once per folder, unless the caller's listing of the folder did);
// raises ToolError when the folder refuses a new file.
void BeginOutput(CFile& file, const std::string& target, const OutputOptions& options);

// The names in folder, for a batch that lists each of its folders once before
// it writes there: the temporary files of ours that BeginOutput would remove
// are removed and left out. Nothing when the folder cannot be read.
std::optional<std::unordered_set<std::string>> OutputFolderNames(const std::string& folder);

// The ToolError of a failed write or commit of target.
ToolError OutputFailure(const std::string& target, const CFileException& error);

class SafeOutput {
public:
    // Creates the temporary file; raises ToolError when the folder refuses it.
    SafeOutput(const std::string& target, const OutputOptions& options);
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    const std::string& Target() const { return m_target; }

    // Appends bytes to the temporary file.
    void Write(const std::string& bytes);
    // Makes the content durable (unless the options say not to) and renames
    // it over the target, with the target's permissions when it existed,
    // else the usual ones for a new file.
    void Commit();

private:
    std::string m_target;
    CFile m_file;
};
