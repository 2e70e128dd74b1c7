// Copying standard input to a temporary file of the kind its bytes show.
#include "StandardInput.h"
#include "ToolError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// Copies standard input to a temporary file whose extension follows from its first bytes. The
// constructor fills one buffer, has KindOfStart judge it, creates the file, then writes that
// buffer and the remaining input. The object owns the file and its destructor deletes it, so the
// path is good only while the object lives.
constexpr std::size_t kSniffBytes = 1 << 16;

// The text of the first bytes without the zero bytes of UTF-16, so that a
// UTF-16 file shows its kind as well.
std::string Narrowed(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        if (c != '\0') text += c;
    }
    return text;
}

FileKind KindOfStart(const std::string& bytes) {
    const std::string text = Narrowed(bytes);
    std::size_t at = 0;
    // A byte order mark is stepped over: three bytes for UTF-8, two for UTF-16, whose mark holds
    // no zero byte and so survives Narrowed.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0) at = 2;
    // Blank lines and comment lines may come first.
    while (at < text.size()) {
        const std::size_t first = text.find_first_not_of(" \t\r\n", at);
        if (first == std::string::npos || text[first] != '#') {
            at = first;
            break;
        }
        // Stops on the newline itself, which the next turn skips as blank; npos, when the comment
        // is the last line, ends the loop.
        at = text.find('\n', first);
    }
    if (at == std::string::npos || at >= text.size() || text[at] != '~') return FileKind::ColumnText;
    for (std::size_t line = text.find_first_of("\r\n"); line != std::string::npos;
         line = text.find_first_of("\r\n", line + 1)) {
        // Skips blank lines and indentation after the break. In "~V\n~C\n ~B" the first break
        // leads to ~C, the second to ~B, giving Lbs.
        const std::size_t start = text.find_first_not_of(" \t\r\n", line);
        if (start != std::string::npos && text.compare(start, 2, "~B") == 0) return FileKind::Lbs;
        if (start != std::string::npos && text.compare(start, 2, "~A") == 0) return FileKind::Las;
    }
    // A tilde header showing neither marker within these bytes counts as LAS.
    return FileKind::Las;
}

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
    // A pipe may deliver less than asked, so reading repeats until the buffer is full; the
    // constructor relies on a short count meaning the end of input.
    std::size_t got = 0;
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
    std::vector<char> buffer(kSniffBytes);
    const std::size_t first = ReadSome(buffer.data(), buffer.size());
    m_kind = KindOfStart(std::string(buffer.data(), first));
    const std::string extension = ExtensionOf(m_kind);
    std::string pattern = (std::filesystem::temp_directory_path() / "wellport-stdin-XXXXXX").string() + extension;
    // Replaces the six X's in place; the suffix length keeps the extension out of that.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd < 0)
        throw ToolError("standard input", "cannot copy it to a temporary file: " + std::string(std::strerror(errno)));
    m_path = pattern;
    try {
        WriteAll(fd, buffer.data(), first, m_path);
        // 100000 bytes arrive as 65536 and then 34464, which ends the loop; exactly 65536 need one
        // more read, which gives 0.
        for (std::size_t got = first; got == buffer.size();) {
            got = ReadSome(buffer.data(), buffer.size());
            WriteAll(fd, buffer.data(), got, m_path);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(m_path.c_str());
        // A constructor that throws gets no destructor call, hence the clean-up here.
        throw;
    }
    ::close(fd);
}

StandardInputCopy::~StandardInputCopy() { ::unlink(m_path.c_str()); }
