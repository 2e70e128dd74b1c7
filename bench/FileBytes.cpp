// Whole-file reads and writes over POSIX descriptors.
#include "bench/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The message is built from errno, so this has to be called straight after the failing system
// call. The exception unwinds through Descriptor, which closes what is open.
[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::runtime_error(std::string(what) + " " + path + ": " + std::strerror(errno));
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    // Takes ownership of fd. A negative value from a failed open is accepted, so callers construct
    // first and test get() afterwards.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY));
    if (fd.get() < 0) Fail("cannot open", path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) Fail("cannot stat", path);
    FileBytes bytes;
    bytes.size = static_cast<std::size_t>(info.st_size);
    // The buffer is left uninitialised because read fills it. The extra byte holds the terminating
    // zero, which size does not count.
    bytes.data = std::make_unique_for_overwrite<char[]>(bytes.size + 1);
    std::size_t done = 0;
    while (done < bytes.size) {
        const ssize_t got = ::read(fd.get(), bytes.data.get() + done, bytes.size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("cannot read", path);
        // The file became shorter after fstat; what was read so far is kept, and size is lowered
        // to match below.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.size = done;
    bytes.data[done] = '\0';
    return bytes;
}

namespace {

// write may take fewer bytes than asked, so each round continues at done. With size 0 nothing is
// written and the file stays empty.
void WriteAll(int fd, const std::string& path, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) Fail("cannot write", path);
        done += static_cast<std::size_t>(put);
    }
}

}  // namespace

void WriteWholeFile(const std::string& path, const char* data, std::size_t size) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (fd.get() < 0) Fail("cannot create", path);
    WriteAll(fd.get(), path, data, size);
}

void ReplaceWholeFile(const std::string& path, const char* data, std::size_t size) {
    const std::filesystem::path target(path);
    // A bare name has no parent path, so the current folder stands in. "out/well.las" gets the
    // temporary "out/.well.las.new"; it must share the folder because rename cannot cross file
    // systems.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string name = ".";
    name.append(target.filename().string()).append(".new");
    const std::string temporary = (folder / name).string();
    {
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
        if (fd.get() < 0) Fail("cannot create", temporary);
        WriteAll(fd.get(), temporary, data, size);
        // The data must reach the disk before the rename; otherwise a crash could leave the target
        // name on an incomplete file.
        if (::fsync(fd.get()) != 0) Fail("cannot sync", temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot rename over", path);
    // The rename changes the folder's entries, so the folder needs its own sync before the new
    // name is durable.
    Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (folderFd.get() < 0) Fail("cannot open", folder.string());
    if (::fsync(folderFd.get()) != 0) Fail("cannot sync", folder.string());
}
