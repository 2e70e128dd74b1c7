// Scan sources: a buffered byte source refilled from an open file.
#include <wellport/readers/ScanSource.h>
#include <wellport/platform/CFile.h>

#include <climits>

CScanSource::CScanSource() : m_count(0), m_atEnd(0) {}
CScanSource::~CScanSource() = default;

void CScanSource::Reset() {
    m_count = 0;
    m_atEnd = 0;
}

CBuffScanSrc::CBuffScanSrc(int capacity)
    : m_capacity(capacity),
      m_buffer(std::make_unique<char[]>(static_cast<std::size_t>(capacity))),
      m_position(0),
      m_filled(0) {}

CBuffScanSrc::~CBuffScanSrc() = default;

int CBuffScanSrc::ReadChar(char* c) {
    // The count is an int: a source that would count past its range ends
    // there rather than overflow, so a marker beyond 2 GiB is not found.
    if (m_count == INT_MAX) {
        m_atEnd = 1;
        return 0;
    }
    if (m_position >= m_filled) {
        m_filled = FillBuffer(m_buffer.get(), m_capacity);
        m_position = 0;
    }
    if (m_position < m_filled) {
        *c = m_buffer[m_position];
        ++m_position;
        ++m_count;
        return 1;
    }
    m_atEnd = 1;
    return 0;
}

void CBuffScanSrc::Reset() {
    CScanSource::Reset();
    m_position = 0;
    m_filled = 0;
}

CFileScanSrc::CFileScanSrc(CFile* file)
    : CBuffScanSrc(1024), m_pFile(file), m_length(file->GetLength()) {}

CFileScanSrc::~CFileScanSrc() = default;

void CFileScanSrc::Reset() {
    CBuffScanSrc::Reset();
    m_pFile->SeekToBegin();
}

unsigned int CFileScanSrc::FillBuffer(char* buffer, int capacity) {
    if (m_pFile->GetPosition() == m_length) return 0;
    return m_pFile->Read(buffer, static_cast<UINT>(capacity));
}
