// Copying standard input to a temporary file of the kind its bytes show.
#include "StandardInput.h"
#include "ToolError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

const char* ExtensionOf(FileKind kind) {
    switch (kind) {
        case FileKind::Las: return ".las";
        case FileKind::Lbs: return ".lbs";
        case FileKind::ColumnText:
        case FileKind::Unknown: break;
    }
    return ".txt";
}

void WriteAll(int fd, const char* at, std::size_t left, const std::string& path) {
    // A single write may take fewer bytes than asked, so the loop moves on by what was taken; a
    // call interrupted by a signal is simply repeated.
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ToolError("standard input", "cannot copy it to " + path + ": " + std::strerror(errno));
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Reads up to size bytes; fewer only at the end of the input.
std::size_t ReadSome(char* buffer, std::size_t size) {
    std::size_t got = 0;
    // A pipe may hand over less than asked long before it ends, so reading goes on until the
    // buffer is full. The constructor relies on this: it takes a short count as the end of the
    // input.
    while (got < size) {
        const ssize_t n = ::read(STDIN_FILENO, buffer + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ToolError("standard input", std::string("cannot read: ") + std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

bool IsStandardInput(const std::string& path) { return path == "-"; }

std::string InputName(const std::string& path) { return IsStandardInput(path) ? "standard input" : path; }

StandardInputCopy::StandardInputCopy() {
    std::vector<char> buffer(kKindSniffBytes);
    const std::size_t first = ReadSome(buffer.data(), buffer.size());
    m_kind = KindOfContent(std::string(buffer.data(), first)).kind;
    const std::string extension = ExtensionOf(m_kind);
    std::string pattern = (std::filesystem::temp_directory_path() / "wellport-stdin-XXXXXX").string() + extension;
    // mkstemps fills in the X's in place and must be told the length of the suffix after them, 4
    // for ".las"; the real name is in pattern only after this call.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd < 0)
        throw ToolError("standard input", "cannot copy it to a temporary file: " + std::string(std::strerror(errno)));
    m_path = pattern;
    try {
        WriteAll(fd, buffer.data(), first, m_path);
        // A full buffer means more may follow. An input of two buffers and 5 bytes is read as
        // full, full, 5, then stops; one of exactly two buffers takes a last read of 0 bytes,
        // which writes nothing.
        for (std::size_t got = first; got == buffer.size();) {
            got = ReadSome(buffer.data(), buffer.size());
            WriteAll(fd, buffer.data(), got, m_path);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(m_path.c_str());
        throw;
    }
    ::close(fd);
}

StandardInputCopy::~StandardInputCopy() { ::unlink(m_path.c_str()); }
