// CFile over POSIX open, read, write and lseek. Every failure of a read, write
// or seek is raised as a CFileException with the errno and the file's path.
#include <wellport/platform/CFile.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        if (error) {
            error->m_cause = CFileException::OsErrorToCause(osError);
            error->m_lOsError = osError;
            error->m_strFileName = path;
        }
        return FALSE;
    }
    m_fd = fd;
    m_path = path;
    return TRUE;
}

void CFile::Close() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) ThrowLastError(errno);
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
