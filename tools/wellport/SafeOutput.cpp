// The temporary-file-and-rename protocol of the tool's outputs.
#include "SafeOutput.h"
#include "ToolError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ExistsMessage() { return "exists already; use --force to replace it"; }

// Tries this many names for the temporary file before giving up.
constexpr int kTemporaryNameTries = 64;

std::string TemporaryName(const fs::path& folder, const fs::path& target) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    return (folder / ("." + target.filename().string() + ".wellport-" + suffix)).string();
}

}  // namespace

void CheckOutputTarget(const std::string& input, const std::string& target, bool replace) {
    std::error_code error;
    if (fs::equivalent(input, target, error)) {
        throw ToolError(target, "is the same file as the input " + input + "; choose another output");
    }
    if (!replace && fs::symlink_status(target, error).type() != fs::file_type::not_found && !error) {
        throw ToolError(target, ExistsMessage());
    }
}

SafeOutput::SafeOutput(std::string target, bool replace)
    : m_target(std::move(target)), m_replace(replace), m_fd(-1), m_committed(false) {
    const fs::path path(m_target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Created as any new file is, with the permissions that the process's
    // mask gives (which a thread cannot read without changing it); those of
    // a replaced target are copied on commit.
    for (int attempt = 0; attempt < kTemporaryNameTries && m_fd < 0; ++attempt) {
        const std::string name = TemporaryName(folder, path);
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) Fail("cannot create a file in the folder " + folder.string(), errno);
}

SafeOutput::~SafeOutput() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_committed && !m_temporary.empty()) ::unlink(m_temporary.c_str());
}

void SafeOutput::Write(const std::string& bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", errno);
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

void SafeOutput::Commit() {
    // The permissions go by the temporary path: a library save replaces the
    // file at that path with one of its own.
    struct stat existing {};
    if (::stat(m_target.c_str(), &existing) == 0 && ::chmod(m_temporary.c_str(), existing.st_mode & 07777) != 0) {
        Fail("cannot set the permissions", errno);
    }
    if (::fsync(m_fd) != 0) Fail("cannot write", errno);
    if (m_replace) {
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) Fail("cannot replace", errno);
    } else if (::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(), RENAME_NOREPLACE) != 0) {
        // The exclusive rename is not offered by every file system; a hard
        // link is just as exclusive.
        const int renameError = errno;
        if (renameError == EEXIST) throw ToolError(m_target, ExistsMessage());
        if (renameError != EINVAL && renameError != ENOSYS) Fail("cannot create", renameError);
        if (::link(m_temporary.c_str(), m_target.c_str()) != 0) {
            if (errno == EEXIST) throw ToolError(m_target, ExistsMessage());
            Fail("cannot create", errno);
        }
        ::unlink(m_temporary.c_str());
    }
    m_committed = true;
}

void SafeOutput::Fail(const std::string& what, int osError) const {
    throw ToolError(m_target, what + ": " + std::strerror(osError));
}
