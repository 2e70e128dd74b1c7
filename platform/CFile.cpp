// CFile over POSIX open, read, write and lseek. Every failure of a read, write
// or seek is raised as a CFileException with the errno and the file's path.
// A replacement is a new file beside its target, renamed over it when done.
#include <wellport/platform/CFile.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries this many names for a replacement before giving up.
constexpr int kReplacementNameTries = 64;

void FillError(CFileException* error, int osError, const char* path) {
    if (!error) return;
    error->m_cause = CFileException::OsErrorToCause(osError);
    error->m_lOsError = osError;
    error->m_strFileName = path;
}

// A name beside target that no other file is likely to have: a hidden name
// built from the target's and a random part.
std::string ReplacementName(const std::filesystem::path& target) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    std::string name = ".";
    name.append(target.filename().string()).append(".wellport-").append(suffix);
    return (target.parent_path() / name).string();
}

// The file a path leads to: a symbolic link's own target, so that saving
// through a link replaces the linked file and keeps the link.
std::filesystem::path ReplacedFile(const char* path) {
    std::error_code error;
    const std::filesystem::path given(path);
    if (std::filesystem::is_symlink(given, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(given, error);
        if (!error) return resolved;
    }
    return given;
}

// Makes a rename in the folder durable; a folder that cannot be synced is
// left to the file system.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int AccessFlags(unsigned int flags) {
    switch (flags & 3u) {
        case CFile::modeWrite: return O_WRONLY;
        case CFile::modeReadWrite: return O_RDWR;
        default: return O_RDONLY;
    }
}

}  // namespace

CFile::CFile() : m_fd(-1) {}

CFile::CFile(const char* path, unsigned int flags) : m_fd(-1) {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (IsReplacing()) ::unlink(m_temporaryPath);
}

BOOL CFile::Open(const char* path, unsigned int flags, CFileException* error) {
    if (m_fd >= 0) Close();
    int osFlags = AccessFlags(flags) | O_CLOEXEC;
    if (flags & modeCreate) {
        osFlags |= O_CREAT;
        if (!(flags & modeNoTruncate)) osFlags |= O_TRUNC;
    }
    const int fd = ::open(path ? path : "", osFlags, 0666);
    int osError = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // A folder opens for reading on this platform but is no file to read.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) osError = EISDIR;
    }
    if (osError != 0) {
        if (fd >= 0) ::close(fd);
        FillError(error, osError, path);
        return FALSE;
    }
    m_fd = fd;
    m_path = path;
    return TRUE;
}

BOOL CFile::OpenReplacement(const char* path, CFileException* error) {
    if (m_fd >= 0) Close();
    const char* given = path ? path : "";
    const std::filesystem::path target = ReplacedFile(given);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) return Open(given, modeWrite, error);
    int osError = EEXIST;
    for (int attempt = 0; attempt < kReplacementNameTries && osError == EEXIST; ++attempt) {
        const std::string name = ReplacementName(target);
        // Created as any new file is, with the permissions the process's
        // mask gives; those of a replaced file are copied on commit.
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_path = given;
            m_temporaryPath = name.c_str();
            return TRUE;
        }
        osError = errno;
    }
    // A folder that takes no new file (or a file reached by a name that has
    // no folder of its own) still lets an existing file be written in place.
    if (exists) return Open(given, modeCreate | modeReadWrite, error);
    FillError(error, osError, given);
    return FALSE;
}

void CFile::CommitReplacement() {
    if (!IsReplacing()) {
        Flush();
        return;
    }
    const std::filesystem::path target = ReplacedFile(m_path);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (::fchmod(m_fd, existing.st_mode & 07777) != 0) ThrowLastError(errno);
    }
    Flush();
    if (::rename(m_temporaryPath, target.c_str()) != 0) ThrowLastError(errno);
    m_temporaryPath.Empty();
    SyncFolder(target);
}

void CFile::Close() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    const int closed = ::close(fd);
    const int osError = errno;
    if (IsReplacing()) {
        ::unlink(m_temporaryPath);
        m_temporaryPath.Empty();
    }
    if (closed != 0) ThrowLastError(osError);
}

void CFile::Abort() noexcept {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (IsReplacing()) {
        ::unlink(m_temporaryPath);
        m_temporaryPath.Empty();
    }
}

ULONGLONG CFile::GetLength() const {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) ThrowLastError(errno);
    return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const {
    const off_t at = ::lseek(m_fd, 0, SEEK_CUR);
    if (at < 0) ThrowLastError(errno);
    return static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::Seek(LONGLONG offset, unsigned int from) {
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (at < 0) {
        const int osError = errno;
        throw CFileException(CFileException::badSeek, osError, m_path);
    }
    return static_cast<ULONGLONG>(at);
}

UINT CFile::Read(void* buffer, UINT count) {
    char* out = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError(errno);
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    const char* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError(errno);
        }
        if (n == 0) throw CFileException(CFileException::diskFull, ENOSPC, m_path);
        done += static_cast<UINT>(n);
    }
}

void CFile::Flush() {
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) ThrowLastError(errno);
}

CString CFile::GetFileName() const {
    const int slash = m_path.ReverseFind('/');
    return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

void CFile::ThrowLastError(int osError) const {
    throw CFileException(CFileException::OsErrorToCause(osError), osError, m_path);
}
