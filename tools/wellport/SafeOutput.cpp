// The temporary-file-and-rename protocol of the tool's outputs.
#include "SafeOutput.h"
#include "ToolError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ExistsMessage() { return "exists already; use --force to replace it"; }

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    std::string pattern = (folder / ("." + path.filename().string() + ".wellport-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0) Fail("cannot create a file in the folder " + folder.string(), errno);
    m_temporary = name.data();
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
    struct stat existing {};
    const mode_t mode = ::stat(m_target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
    if (::fchmod(m_fd, mode) != 0) Fail("cannot set the permissions", errno);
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
