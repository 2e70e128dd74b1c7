// An input stream over bytes in memory, read in place without a copy.
#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>

class MemoryStreamBuf : public std::streambuf {
public:
    MemoryStreamBuf(const char* begin, const char* end) {
        char* first = const_cast<char*>(begin);  // the get area is only read
        setg(first, first, const_cast<char*>(end));
    }

    // The bytes not read yet, for a reader that scans them in place and then
    // skips what it took.
    const char* Unread() const { return gptr(); }
    std::size_t UnreadCount() const { return static_cast<std::size_t>(egptr() - gptr()); }
    void Skip(std::size_t count) { setg(eback(), gptr() + count, egptr()); }
};

class MemoryInStream : public std::istream {
public:
    MemoryInStream(const char* first, const char* last) : std::istream(nullptr), m_buffer(first, last) {
        rdbuf(&m_buffer);
    }

    // The buffer under the stream, for the readers that find lines in place.
    MemoryStreamBuf& Bytes() { return m_buffer; }

private:
    MemoryStreamBuf m_buffer;
};
