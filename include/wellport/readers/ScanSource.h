// Scan sources: deliver a file one byte at a time and count what they delivered.
#pragma once

#include <wellport/Export.h>

#include <cstdint>
#include <memory>

class CFile;

class WELLPORT_API CScanSource {
public:
    CScanSource();
    virtual ~CScanSource();
    // 1 with the next byte in c; 0 at the end, with c unchanged.
    virtual int ReadChar(char* c) = 0;
    virtual int AtEnd() { return m_atEnd; }
    virtual int GetCount() { return m_count; }
    virtual void Reset();

protected:
    int m_count;
    int m_atEnd;
};

// Serves bytes from a buffer that it refills through FillBuffer.
class WELLPORT_API CBuffScanSrc : public CScanSource {
public:
    explicit CBuffScanSrc(int capacity);
    ~CBuffScanSrc() override;
    int ReadChar(char* c) override;
    void Reset() override;
    // Fills buffer with up to capacity bytes; returns how many (0 at the end).
    virtual unsigned int FillBuffer(char* buffer, int capacity) = 0;

protected:
    int m_capacity;
    std::unique_ptr<char[]> m_buffer;
    unsigned int m_position;
    unsigned int m_filled;
};

// Reads an open file from its current position, 1024 bytes at a time. The
// file stays the caller's.
class WELLPORT_API CFileScanSrc : public CBuffScanSrc {
public:
    explicit CFileScanSrc(CFile* file);
    ~CFileScanSrc() override;
    void Reset() override;
    unsigned int FillBuffer(char* buffer, int capacity) override;

protected:
    CFile* m_pFile;
    std::uint64_t m_length;  // whole length: a 32-bit cut would end the scan early in files over 4 GiB
};
