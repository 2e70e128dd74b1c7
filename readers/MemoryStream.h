// An input stream over bytes in memory, read in place without a copy.
#pragma once

#include <istream>
#include <streambuf>

class MemoryStreamBuf : public std::streambuf {
public:
    MemoryStreamBuf(const char* begin, const char* end) {
        char* first = const_cast<char*>(begin);  // the get area is only read
        setg(first, first, const_cast<char*>(end));
    }
};

class MemoryInStream : public std::istream {
public:
    MemoryInStream(const char* begin, const char* end) : std::istream(nullptr), m_buffer(begin, end) {
        rdbuf(&m_buffer);
    }

private:
    MemoryStreamBuf m_buffer;
};
