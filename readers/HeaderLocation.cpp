// Header location: finds the end-of-header marker and the line feed after it,
// caches the header text once per reader and positions the file at the data.
#include <wellport/readers/TavReaderLXS.h>
#include <wellport/readers/CScanMatcher.h>
#include <wellport/readers/ScanSource.h>

#include <cstring>

int TavReaderLXS::FindStartOfData(unsigned long& headerLength, unsigned long& dataStart) {
    CFileScanSrc source(&m_file);
    CScanMatcher matcher(&source);
    if (!matcher.FindString(m_endOfHeader)) {
        ReportMissingEndOfHeader();
        return 0;
    }
    headerLength = static_cast<unsigned long>(source.GetCount()) - static_cast<unsigned long>(m_endOfHeader.GetLength());
    if (!matcher.SkipToChar('\n')) {
        InvalidFile("Couldn't find a newline after '" + m_endOfHeader + "'");
        return 0;
    }
    dataStart = static_cast<unsigned long>(source.GetCount());
    return 1;
}

void TavReaderLXS::SetupHeader() {
    if (m_header) return;
    unsigned long headerLength = 0;
    if (!FindStartOfData(headerLength, m_dataStart)) return;
    auto header = std::make_unique<char[]>(headerLength + 1);
    m_file.SeekToBegin();
    const UINT got = m_file.Read(header.get(), static_cast<UINT>(headerLength));
    // A file that shrank since the scan yields a shorter header, never stale bytes.
    header[got] = '\0';
    // The header is text up to its first NUL; say so when that cuts it short.
    const bool cut = std::strlen(header.get()) < got;
    m_header = std::move(header);
    if (cut) InvalidFile("The header holds a NUL byte; the header is read only up to it.");
}

void TavReaderLXS::SeekToData() { m_file.Seek(static_cast<LONGLONG>(m_dataStart), CFile::begin); }
