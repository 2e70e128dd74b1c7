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

// Removes, once per folder and run, the temporary files of ours in folder
// that a killed run left: our names, regular files of this user, unchanged for
// a day.
void RemoveStaleTemporaries(const fs::path& folder) {
    static std::mutex lock;
    static std::set<std::string> swept;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!swept.insert(fs::absolute(folder).lexically_normal().string()).second) return;
    }
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - kStaleTemporaryAge;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!CFile::IsReplacementName(name.c_str())) continue;
        struct stat info {};
        if (::lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        std::error_code timeError;
        const auto changed = fs::last_write_time(entry->path(), timeError);
        if (!timeError && changed < oldest) ::unlink(entry->path().c_str());
    }
}

}  // namespace

void CheckOutputTarget(const std::string& input, const std::string& target, bool replace) {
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
    const bool inPlace = CFile::IsWrittenInPlace(target.c_str());
    if (!inPlace) RemoveStaleTemporaries(folder);
    file.SetCommitOptions((options.sync ? CFile::commitDurable : CFile::commitWithoutSync) |
                          (options.replace ? 0u : static_cast<unsigned int>(CFile::commitKeepExisting)));
    CFileException error;
    if (file.OpenReplacement(target.c_str(), &error)) return;
    const int osError = static_cast<int>(error.m_lOsError);
    if (inPlace) throw ToolError(target, "cannot write: " + std::string(std::strerror(osError)));
    throw ToolError(target, "cannot create a file in the folder " + folder.string() + ": " + std::strerror(osError));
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
