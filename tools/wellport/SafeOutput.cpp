// The tool's outputs, written through the platform file's replacements.
#include "SafeOutput.h"
#include "ToolError.h"

#include <wellport/platform/CException.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ExistsMessage() { return "exists already; use --force to replace it"; }

// A temporary file left behind this long ago belongs to no write still running.
constexpr std::chrono::hours kStaleTemporaryAge{24};

fs::path FolderOf(const std::string& target) {
    const fs::path path(target);
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Whether folder's stale temporaries are still to be removed in this run,
// which does it once per folder.
bool FirstSweepOf(const fs::path& folder) {
    static std::mutex lock;
    static std::set<std::string> swept;
    std::string form = fs::absolute(folder).lexically_normal().string();
    if (form.size() > 1 && form.back() == '/') form.pop_back();
    const std::lock_guard<std::mutex> guard(lock);
    return swept.insert(form).second;
}

// Whether a file in a folder is a temporary file of ours that a killed run
// left: our name, a regular file of this user, unchanged for a day. Such a
// file is removed.
bool RemovedIfStale(const fs::path& file) {
    if (!CFile::IsReplacementName(file.filename().c_str())) return false;
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
    std::error_code timeError;
    const auto changed = fs::last_write_time(file, timeError);
    return !timeError && changed < fs::file_time_type::clock::now() - kStaleTemporaryAge && ::unlink(file.c_str()) == 0;
}

// Calls each(name) for every name in folder but the stale temporaries,
// which it removes; false when the folder could not be read to its end.
template <typename Each>
bool ListAndSweep(const fs::path& folder, Each each) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!RemovedIfStale(entry->path())) each(entry->path().filename().string());
    }
    return !error;
}

}  // namespace

void CheckOutputTarget(const std::string& input, const std::string& target, bool replace) {
    // Nothing at the target (the usual case) is neither the input nor in the way.
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 && errno == ENOENT) return;
    if (CFile::IsWrittenInPlace(target.c_str())) return;
    std::error_code error;
    if (fs::equivalent(input, target, error)) {
        throw ToolError(target, "is the same file as the input " + input + "; choose another output");
    }
    // A dangling link is no file yet: the write creates the file it names.
    if (!replace && fs::status(target, error).type() != fs::file_type::not_found && !error) {
        throw ToolError(target, ExistsMessage());
    }
}

void BeginOutput(CFile& file, const std::string& target, const OutputOptions& options) {
    const fs::path folder = FolderOf(target);
    unsigned int commit = options.sync ? CFile::commitDurable : CFile::commitWithoutSync;
    if (!options.replace) commit |= CFile::commitKeepExisting;
    if (options.folderSyncedByCaller) commit |= CFile::commitWithoutFolderSync;
    file.SetCommitOptions(commit);
    CFileException error;
    if (options.targetFree ? file.OpenReplacementOfFreePath(target.c_str(), &error)
                           : file.OpenReplacement(target.c_str(), &error)) {
        // The listing of a free target's folder has swept it already.
        if (!options.targetFree && file.IsReplacing() && FirstSweepOf(folder)) {
            ListAndSweep(folder, [](const std::string&) {});
        }
        return;
    }
    const int osError = static_cast<int>(error.m_lOsError);
    if (CFile::IsWrittenInPlace(target.c_str())) {
        throw ToolError(target, "cannot write: " + std::string(std::strerror(osError)));
    }
    throw ToolError(target, "cannot create a file in the folder " + folder.string() + ": " + std::strerror(osError));
}

std::optional<std::unordered_set<std::string>> OutputFolderNames(const std::string& folder) {
    const fs::path path(folder.empty() ? "." : folder);
    FirstSweepOf(path);
    std::unordered_set<std::string> names;
    if (!ListAndSweep(path, [&](const std::string& name) { names.insert(name); })) return std::nullopt;
    return names;
}

ToolError OutputFailure(const std::string& target, const CFileException& error) {
    if (error.m_lOsError == EEXIST) return ToolError(target, ExistsMessage());
    return ToolError(target, "cannot write: " + FileErrorCause(error));
}

SafeOutput::SafeOutput(const std::string& target, const OutputOptions& options) : m_target(target) {
    BeginOutput(m_file, m_target, options);
}

void SafeOutput::Write(const std::string& bytes) {
    try {
        // Written in pieces that a single write takes.
        constexpr std::size_t kPiece = std::size_t{1} << 30;
        for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
            m_file.Write(bytes.data() + at, static_cast<UINT>(std::min(kPiece, bytes.size() - at)));
        }
    } catch (const CFileException& error) {
        throw OutputFailure(m_target, error);
    }
}

void SafeOutput::Commit() {
    try {
        m_file.CommitReplacement();
    } catch (const CFileException& error) {
        throw OutputFailure(m_target, error);
    }
}
