// CFile over POSIX open, read, write and lseek. Every failure of a read, write
// or seek is raised as a CFileException with the errno and the file's path.
// A replacement is a new file beside its target, renamed over it when done.
#include <wellport/platform/CFile.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// Tries this many names for a replacement before giving up.
constexpr int kReplacementNameTries = 64;
// The most symbolic links followed from a path to the file it leads to.
constexpr int kMostLinksFollowed = 40;
// A regular file opened for reading only of at most this many bytes is read
// whole; larger ones are read as their readers ask.
constexpr std::size_t kLongestWholeCopy = std::size_t{64} << 10;
// Writes of a replacement are gathered up to this many bytes; a larger one is
// passed on at once.
constexpr std::size_t kMostPendingWrites = std::size_t{64} << 10;
// The longest file name of the platform's file systems, in bytes.
constexpr std::size_t kLongestFileName = NAME_MAX;
// What a replacement's name adds to its target's: a dot before it, then the
// marker and the random part.
constexpr char kReplacementMarker[] = ".wellport-";
constexpr std::size_t kRandomPartLength = 16;
constexpr std::size_t kReplacementNameAdds = 1 + sizeof kReplacementMarker - 1 + kRandomPartLength;

// The new files of the process's pending replacements, each a path that a
// signal handler may remove. Only the owner of a slot frees its path; a
// handler marks the slot taken while it removes the file and then puts the
// path back, so that the owner waits for it and never frees a path in use.
constexpr std::size_t kPendingSlots = 1024;
std::atomic<char*> g_pendingReplacements[kPendingSlots];
char g_takenMark;
char* const kTakenSlot = &g_takenMark;
static_assert(std::atomic<char*>::is_always_lock_free, "a signal handler reads the pending replacements");
// How many times the pending replacements were removed: an unnamed new file,
// which has nothing to remove, is not committed after a removal either.
std::atomic<unsigned> g_pendingRemovals{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "a signal handler counts the removals");

void FillError(CFileException* error, int osError, const char* path) {
    if (!error) return;
    error->m_cause = CFileException::OsErrorToCause(osError);
    error->m_lOsError = osError;
    error->m_strFileName = path;
}

// The first at most count bytes of name, not cutting a UTF-8 character.
std::string LeadingBytes(const std::string& name, std::size_t count) {
    if (name.size() <= count) return name;
    while (count > 0 && (static_cast<unsigned char>(name[count]) & 0xC0u) == 0x80u) --count;
    return name.substr(0, count);
}

// A name beside target that no other file is likely to have: a hidden name
// built from the target's and a random part. A target name too long to take
// the additions is shortened, so that the name stays within the longest one
// a folder takes.
std::string ReplacementName(const std::filesystem::path& target) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    std::string name = ".";
    name.append(LeadingBytes(target.filename().string(), kLongestFileName - kReplacementNameAdds))
        .append(kReplacementMarker)
        .append(suffix);
    return (target.parent_path() / name).string();
}

// Where a path leads: the file that its symbolic links end at (which need not
// exist: a dangling link leads to the file it names) with what is there, and
// whether the path is to be written in place because a link of the process's
// own (a descriptor under /proc, as /dev/stdout is) was met on the way, whose
// target is no path to replace.
struct PathEnd {
    std::filesystem::path file;
    bool throughProcessLink = false;
    // Whether something is at file, and if so, its status.
    bool exists = false;
    struct stat info {};
};

bool IsInProcessFileSystem(const std::filesystem::path& file) {
    struct statfs info {};
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return ::statfs(folder.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// Each step looks its path up once: the status that tells a link from a file
// is the file's own status when it is no link.
PathEnd FollowLinks(const char* path) {
    PathEnd end{path};
    for (int followed = 0;; ++followed) {
        end.exists = ::lstat(end.file.c_str(), &end.info) == 0;
        if (!end.exists || !S_ISLNK(end.info.st_mode) || followed == kMostLinksFollowed) break;
        if (IsInProcessFileSystem(end.file)) {
            end.throughProcessLink = true;
            break;
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(end.file, error);
        if (error) break;
        end.file = next.is_absolute() ? next : end.file.parent_path() / next;
    }
    // A link not followed to its end is taken for what it leads to, if anything.
    if (end.exists && S_ISLNK(end.info.st_mode) && !end.throughProcessLink) {
        end.exists = ::stat(end.file.c_str(), &end.info) == 0;
    }
    return end;
}

// Reads count bytes through readSome(out, wanted, done) until they are all
// there or the file ends, taking interrupted reads again, and hands any other
// failure's errno to fail, which throws; the bytes read.
template <typename ReadSome, typename Fail>
UINT ReadUntilFull(char* out, UINT count, ReadSome readSome, Fail fail) {
    UINT done = 0;
    while (done < count) {
        const ssize_t n = readSome(out + done, count - done, done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

// The permissions that the process's mask gives a new file. The mask is read
// from the process's status, since reading it with umask would change it for
// a moment for every thread.
mode_t NewFilePermissions() {
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned int value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return static_cast<mode_t>(0666 & ~mask);
}

// Records a pending replacement's path for RemovePendingReplacements; the
// slot taken, or -1 when all are taken (the file is then removed by its owner
// only).
int RecordPendingReplacement(const std::string& path) {
    char* copy = ::strdup(path.c_str());
    if (copy == nullptr) return -1;
    for (std::size_t slot = 0; slot < kPendingSlots; ++slot) {
        char* empty = nullptr;
        if (g_pendingReplacements[slot].compare_exchange_strong(empty, copy)) return static_cast<int>(slot);
    }
    std::free(copy);
    return -1;
}

void ForgetPendingReplacement(int slot) {
    if (slot < 0) return;
    std::atomic<char*>& pending = g_pendingReplacements[static_cast<std::size_t>(slot)];
    char* path = pending.load();
    // While a handler on another thread holds the slot, it is marked taken.
    while (path == kTakenSlot || !pending.compare_exchange_weak(path, nullptr)) {
        if (path == kTakenSlot) path = pending.load();
    }
    std::free(path);
}

// Gives a new file a free replacement name beside target through
// make(name), which returns 0 or the errno of its failure; 0 with the name
// and its pending slot, or the last errno.
template <typename Make>
int MakeReplacementName(const std::filesystem::path& target, Make make, std::string& name, int& slot) {
    int osError = EEXIST;
    for (int attempt = 0; attempt < kReplacementNameTries && osError == EEXIST; ++attempt) {
        name = ReplacementName(target);
        // Recorded before it exists, so that a signal that comes while it is
        // being made still finds it.
        slot = RecordPendingReplacement(name);
        osError = make(name);
        if (osError == 0) return 0;
        ForgetPendingReplacement(slot);
    }
    slot = -1;
    return osError;
}

// Whether the process can give an unnamed file a name: through the link of
// its descriptor under /proc, which a process without /proc lacks.
bool CanNameUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// Links the unnamed file open at fd at path; 0 or the errno. The descriptor
// itself is linked where the kernel lets the process that made the file do
// so; a kernel that lets only privileged processes refuses with ENOENT, and
// the link of the descriptor under /proc is linked instead, from then on.
int NameUnnamedFile(int fd, const char* path) {
    static std::atomic<bool> descriptorRefused{false};
    if (!descriptorRefused.load(std::memory_order_relaxed)) {
        if (::linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0) return 0;
        if (errno != ENOENT) return errno;
    }
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, link, AT_FDCWD, path, AT_SYMLINK_FOLLOW) != 0) return errno;
    descriptorRefused.store(true, std::memory_order_relaxed);
    return 0;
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

// Renames from over to, or, with keepExisting, only while to does not exist.
int RenameOver(const char* from, const char* to, bool keepExisting) {
    if (!keepExisting) return ::rename(from, to) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // The exclusive rename is not offered by every file system; a hard link
    // is just as exclusive.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from, to) != 0) return errno;
    ::unlink(from);
    return 0;
}

int AccessFlags(unsigned int flags) {
    switch (flags & 3u) {
        case CFile::modeWrite: return O_WRONLY;
        case CFile::modeReadWrite: return O_RDWR;
        default: return O_RDONLY;
    }
}

bool IsRegularOrFolder(mode_t mode) { return S_ISREG(mode) || S_ISDIR(mode); }

}  // namespace

struct CFile::WholeCopy {
    // The file's size when it was opened: a file found longer when it is read
    // is read as its reader asks instead.
    std::size_t sizeAtOpen = 0;
    bool read = false;
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    ULONGLONG position = 0;

    // Copies up to count bytes from offset on; the bytes copied.
    UINT CopyAt(void* out, UINT count, ULONGLONG offset) const {
        if (offset >= size) return 0;
        const std::size_t copied = std::min<std::size_t>(count, size - static_cast<std::size_t>(offset));
        std::memcpy(out, bytes.get() + offset, copied);
        return static_cast<UINT>(copied);
    }
};

CFile::CFile() : m_fd(-1), m_pendingSlot(-1), m_commitOptions(commitDurable), m_unnamed(false), m_removalsAtOpen(0) {}

CFile::CFile(const char* path, unsigned int flags) : CFile() {
    CFileException error;
    if (!Open(path, flags, &error)) throw error;
}

CFile::~CFile() {
    if (m_fd >= 0) ::close(m_fd);
    EndReplacement(true);
}

CFile::WholeCopy* CFile::Whole() const {
    WholeCopy* whole = m_whole.get();
    if (whole == nullptr || whole->read) return whole;
    // One byte more than the size at the open tells a file that grew since.
    const std::size_t capacity = whole->sizeAtOpen + 1;
    whole->bytes = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t done = 0;
    bool failed = false;
    while (done < capacity) {
        const ssize_t n = ::pread(m_fd, whole->bytes.get() + done, capacity - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        failed = n < 0;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // A failed read is left to the reads that the reader asks for, which
    // report it; the file's position is still its start.
    if (failed || done == capacity) {
        m_whole.reset();
        return nullptr;
    }
    whole->size = done;
    whole->read = true;
    return whole;
}

void CFile::WritePending() const {
    if (m_pendingWrites.empty()) return;
    std::string pending;
    pending.swap(m_pendingWrites);
    WriteAll(pending.data(), pending.size());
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
    struct stat info {};
    const bool known = fd >= 0 && ::fstat(fd, &info) == 0;
    // A folder opens for reading on this platform but is no file to read.
    if (known && S_ISDIR(info.st_mode)) osError = EISDIR;
    if (osError != 0) {
        if (fd >= 0) ::close(fd);
        FillError(error, osError, path);
        return FALSE;
    }
    m_fd = fd;
    m_path = path;
    m_statusAtOpen = known;
    m_regularAtOpen = known && S_ISREG(info.st_mode);
    m_lengthAtOpen = known && info.st_size > 0 ? static_cast<ULONGLONG>(info.st_size) : 0;
    if (known && (osFlags & O_ACCMODE) == O_RDONLY && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<std::size_t>(info.st_size) <= kLongestWholeCopy) {
        m_whole = std::make_unique<WholeCopy>();
        m_whole->sizeAtOpen = static_cast<std::size_t>(info.st_size);
    }
    return TRUE;
}

bool CFile::IsWrittenInPlace(const char* path) {
    const PathEnd leads = FollowLinks(path ? path : "");
    return leads.throughProcessLink || (leads.exists && !IsRegularOrFolder(leads.info.st_mode));
}

BOOL CFile::OpenReplacement(const char* path, CFileException* error) {
    const char* given = path ? path : "";
    if (m_fd >= 0 && !IsReplacing() && m_path == given) {
        // A device or a pipe already open is kept: opening it again would end
        // what its reader sees of it.
        struct stat open {};
        if (::fstat(m_fd, &open) == 0 && !S_ISREG(open.st_mode)) return TRUE;
    }
    if (m_fd >= 0) Close();
    const PathEnd leads = FollowLinks(given);
    if (leads.throughProcessLink) return Open(given, modeCreate | modeWrite, error);
    const std::filesystem::path& target = leads.file;
    const bool exists = leads.exists;
    if (exists && !IsRegularOrFolder(leads.info.st_mode)) return Open(given, modeWrite, error);
    // Private from the start: no other user may read the new content while it
    // is written, nor after a process that was killed left it behind.
    const mode_t permissions = exists ? static_cast<mode_t>(leads.info.st_mode & 0600) : 0600;
    std::string name;
    int slot = -1;
    int fd = -1;
    const int osError = MakeReplacementName(target, [&](const std::string& free) {
        fd = ::open(free.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        return fd >= 0 ? 0 : errno;
    }, name, slot);
    if (osError == 0) {
        m_fd = fd;
        m_path = given;
        m_temporaryPath = name.c_str();
        m_pendingSlot = slot;
        return TRUE;
    }
    // A folder that takes no new file (or a file reached by a name that has
    // no folder of its own) still lets an existing file be written in place.
    if (exists) return Open(given, modeCreate | modeReadWrite, error);
    FillError(error, osError, given);
    return FALSE;
}

BOOL CFile::OpenReplacementOfFreePath(const char* path, CFileException* error) {
    if (m_fd >= 0) Close();
    const std::filesystem::path target(path ? path : "");
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // No other process can reach a file without a name, so it takes the
    // permissions of a new file (those that the process's mask gives) at once.
    const int fd = CanNameUnnamedFiles() ? ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666) : -1;
    // A file system without unnamed files has a replacement made the usual way.
    if (fd < 0) return OpenReplacement(path, error);
    m_fd = fd;
    m_path = target.c_str();
    m_unnamed = true;
    m_removalsAtOpen = g_pendingRemovals.load();
    return TRUE;
}

void CFile::CommitReplacement() {
    const bool sync = !(m_commitOptions & commitWithoutSync);
    if (!IsReplacing()) {
        if (sync) Flush();
        return;
    }
    WritePending();
    const bool keepExisting = (m_commitOptions & commitKeepExisting) != 0;
    const bool syncFolder = sync && !(m_commitOptions & commitWithoutFolderSync);
    // The content is durable before it has a name or the target's
    // permissions, so that it is only ever as readable as the target will be.
    if (sync) Flush();
    if (m_unnamed && NameUnnamedAtPath(keepExisting)) {
        if (syncFolder) SyncFolder(m_path.GetString());
        return;
    }
    const PathEnd leads = FollowLinks(m_path);
    const std::filesystem::path& target = leads.file;
    const mode_t permissions = leads.exists ? static_cast<mode_t>(leads.info.st_mode & 07777) : NewFilePermissions();
    if (::fchmod(m_fd, permissions) != 0) ThrowLastError(errno);
    if (m_unnamed) {
        // Something came to the path after the open: it is replaced as any
        // target is, through a name of the new file's own beside it.
        std::string name;
        int slot = -1;
        const int nameError =
            MakeReplacementName(target, [&](const std::string& free) { return NameUnnamedFile(m_fd, free.c_str()); },
                                name, slot);
        if (nameError != 0) ThrowLastError(nameError);
        m_unnamed = false;
        m_temporaryPath = name.c_str();
        m_pendingSlot = slot;
    }
    const int renameError = RenameOver(m_temporaryPath, target.c_str(), keepExisting);
    if (renameError != 0) ThrowLastError(renameError);
    EndReplacement(false);
    if (syncFolder) SyncFolder(target);
}

bool CFile::NameUnnamedAtPath(bool keepExisting) {
    if (g_pendingRemovals.load() != m_removalsAtOpen) ThrowLastError(ENOENT);
    const int linkError = NameUnnamedFile(m_fd, m_path);
    if (linkError == 0) {
        m_unnamed = false;
        return true;
    }
    if (linkError != EEXIST || keepExisting) ThrowLastError(linkError);
    return false;
}

void CFile::EndReplacement(bool removeFile) noexcept {
    // An unnamed new file goes with its descriptor.
    m_unnamed = false;
    m_pendingWrites.clear();
    if (m_temporaryPath.IsEmpty()) return;
    if (removeFile) ::unlink(m_temporaryPath);
    ForgetPendingReplacement(m_pendingSlot);
    m_pendingSlot = -1;
    m_temporaryPath.Empty();
}

void CFile::Close() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    m_statusAtOpen = false;
    m_whole.reset();
    const int closed = ::close(fd);
    const int osError = errno;
    EndReplacement(true);
    if (closed != 0) ThrowLastError(osError);
}

void CFile::Abort() noexcept {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_statusAtOpen = false;
    m_whole.reset();
    EndReplacement(true);
}

bool CFile::IsSeekable() const {
    // A replacement, and a file read whole, are regular files.
    if (m_fd >= 0 && (IsReplacing() || m_whole)) return true;
    return m_fd >= 0 && ::lseek(m_fd, 0, SEEK_CUR) >= 0;
}

bool CFile::IsReplacementName(const char* name) {
    const std::string_view text(name ? name : "");
    const std::string_view marker(kReplacementMarker);
    if (text.size() < kReplacementNameAdds + 1 || text.front() != '.') return false;
    const std::string_view tail = text.substr(text.size() - kRandomPartLength - marker.size());
    if (tail.substr(0, marker.size()) != marker) return false;
    const std::string_view random = tail.substr(marker.size());
    return random.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void CFile::RemovePendingReplacements() noexcept {
    g_pendingRemovals.fetch_add(1);
    for (std::atomic<char*>& slot : g_pendingReplacements) {
        char* path = slot.load();
        if (path == nullptr || path == kTakenSlot || !slot.compare_exchange_strong(path, kTakenSlot)) continue;
        ::unlink(path);
        slot.store(path);
    }
}

ULONGLONG CFile::GetLength() const {
    if (const WholeCopy* whole = Whole()) return whole->size;
    WritePending();
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) ThrowLastError(errno);
    return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const {
    if (const WholeCopy* whole = Whole()) return whole->position;
    WritePending();
    const off_t at = ::lseek(m_fd, 0, SEEK_CUR);
    if (at < 0) ThrowLastError(errno);
    return static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::Seek(LONGLONG offset, unsigned int from) {
    if (WholeCopy* whole = Whole()) {
        const ULONGLONG base = from == current ? whole->position : from == end ? whole->size : 0;
        // As lseek: no position before the start; any after the end.
        if (offset < 0 && static_cast<ULONGLONG>(-(offset + 1)) >= base) {
            throw CFileException(CFileException::badSeek, EINVAL, m_path);
        }
        whole->position = base + static_cast<ULONGLONG>(offset);
        return whole->position;
    }
    WritePending();
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (at < 0) {
        const int osError = errno;
        throw CFileException(CFileException::badSeek, osError, m_path);
    }
    return static_cast<ULONGLONG>(at);
}

UINT CFile::Read(void* buffer, UINT count) {
    if (WholeCopy* whole = Whole()) {
        const UINT got = whole->CopyAt(buffer, count, whole->position);
        whole->position += got;
        return got;
    }
    WritePending();
    return ReadUntilFull(static_cast<char*>(buffer), count,
                         [this](char* out, UINT wanted, UINT) { return ::read(m_fd, out, wanted); },
                         [this](int osError) { ThrowLastError(osError); });
}

UINT CFile::ReadAt(void* buffer, UINT count, ULONGLONG offset) const {
    if (const WholeCopy* whole = Whole()) return whole->CopyAt(buffer, count, offset);
    WritePending();
    return ReadUntilFull(static_cast<char*>(buffer), count, [this, offset](char* out, UINT wanted, UINT done) {
        return ::pread(m_fd, out, wanted, static_cast<off_t>(offset + done));
    }, [this](int osError) { ThrowLastError(osError); });
}

ULONGLONG CFile::GetLengthAtOpen() const { return m_fd >= 0 && m_statusAtOpen ? m_lengthAtOpen : GetLength(); }

bool CFile::IsRegularFile() const {
    if (m_whole) return true;
    if (m_fd >= 0 && m_statusAtOpen) return m_regularAtOpen;
    struct stat status {};
    return m_fd >= 0 && ::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode);
}

void CFile::Write(const void* buffer, UINT count) {
    const char* in = static_cast<const char*>(buffer);
    if (IsReplacing() && count < kMostPendingWrites) {
        if (m_pendingWrites.size() + count > kMostPendingWrites) WritePending();
        m_pendingWrites.append(in, count);
        return;
    }
    WritePending();
    WriteAll(in, count);
}

void CFile::WriteAll(const char* bytes, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError(errno);
        }
        if (n == 0) throw CFileException(CFileException::diskFull, ENOSPC, m_path);
        done += static_cast<std::size_t>(n);
    }
}

void CFile::Flush() {
    WritePending();
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) ThrowLastError(errno);
}

CString CFile::GetFileName() const {
    const int slash = m_path.ReverseFind('/');
    return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

void CFile::ThrowLastError(int osError) const {
    throw CFileException(CFileException::OsErrorToCause(osError), osError, m_path);
}
