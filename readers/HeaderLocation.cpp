// Header location: finds the end-of-header marker at the start of a line and
// the line end after it, caches the header text once per reader and positions
// the file at the data. A UTF-16 file is read whole as its UTF-8 text first.
#include <wellport/readers/TavReaderLXS.h>
#include <wellport/readers/ScanSource.h>

#include "platform/TextEncoding.h"
#include "readers/LineEnds.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

using wellport::detail::CountLineEnds;
using wellport::detail::EndLinesWithLineFeeds;

namespace {

// Serves text in memory, the decoded text of a UTF-16 file, as a scan source.
class TextScanSource : public CBuffScanSrc {
public:
    explicit TextScanSource(const std::string& text) : CBuffScanSrc(1024), m_text(text), m_next(0) {}

    unsigned int FillBuffer(char* buffer, int capacity) override {
        const std::size_t count = std::min(m_text.size() - m_next, static_cast<std::size_t>(capacity));
        std::memcpy(buffer, m_text.data() + m_next, count);
        m_next += count;
        return static_cast<unsigned int>(count);
    }

private:
    const std::string& m_text;
    std::size_t m_next;
};

enum class MarkerSearch { Found, NoMarker, NoLineEnd };

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Finds the first line that begins with the marker, after optional spaces
// and tabs; a marker later in a line, such as one that a comment names, does
// not count. Gives the offset of the marker and that of the data: just past
// the line end of the marker's line, a LF, a CR LF or a lone CR.
template <typename Source>
MarkerSearch FindMarkerLine(Source& source, std::string_view marker, unsigned long& markerAt, unsigned long& dataAt) {
    bool lineStart = true;  // only blanks since the line began
    std::size_t matched = 0;
    char c = 0;
    while (source.ReadChar(&c)) {
        if (lineStart) {
            if (c == marker[matched]) {
                if (++matched < marker.size()) continue;
                markerAt = static_cast<unsigned long>(source.GetCount()) - static_cast<unsigned long>(marker.size());
                break;
            }
            const bool leadingBlank = matched == 0 && (c == ' ' || c == '\t');
            if (!leadingBlank) {
                lineStart = false;
                matched = 0;
            }
        }
        if (IsLineEnd(c)) lineStart = true;
    }
    if (matched < marker.size()) return MarkerSearch::NoMarker;

    while (source.ReadChar(&c) && !IsLineEnd(c)) {
    }
    if (!IsLineEnd(c)) return MarkerSearch::NoLineEnd;
    dataAt = static_cast<unsigned long>(source.GetCount());
    // The LF of a CR LF pair ends the same line; any other byte after a CR
    // is the first of the data.
    if (c == '\r' && source.ReadChar(&c) && c == '\n') dataAt = static_cast<unsigned long>(source.GetCount());
    return MarkerSearch::Found;
}

// FindMarkerLine over a block in memory (the first block of a file, which
// most headers end within), by a search for the marker itself rather than a
// look at each byte: the same line counts, and the same offsets result.
MarkerSearch FindMarkerLineInBlock(std::string_view block, std::string_view marker, unsigned long& markerAt,
                                   unsigned long& dataAt) {
    std::size_t at = block.find(marker);
    for (; at != std::string_view::npos; at = block.find(marker, at + 1)) {
        std::size_t lineStart = at;
        while (lineStart > 0 && (block[lineStart - 1] == ' ' || block[lineStart - 1] == '\t')) --lineStart;
        if (lineStart == 0 || IsLineEnd(block[lineStart - 1])) break;
    }
    if (at == std::string_view::npos) return MarkerSearch::NoMarker;
    markerAt = static_cast<unsigned long>(at);
    const std::size_t end = block.find_first_of("\r\n", at + marker.size());
    if (end == std::string_view::npos) return MarkerSearch::NoLineEnd;
    dataAt = static_cast<unsigned long>(end + 1);
    // The LF of a CR LF pair ends the same line.
    if (block[end] == '\r' && end + 1 < block.size() && block[end + 1] == '\n') {
        dataAt = static_cast<unsigned long>(end + 2);
    }
    return MarkerSearch::Found;
}

// The whole file from its start, decoded from UTF-16 into UTF-8.
std::unique_ptr<std::string> DecodedFile(CFile& file, const TextStart& start) {
    auto text = std::make_unique<std::string>();
    Utf16Decoder decoder(start.encoding);
    file.Seek(static_cast<LONGLONG>(start.markLength), CFile::begin);
    char buffer[64 * 1024];
    ULONGLONG remaining = file.GetLength() - std::min(file.GetLength(), file.GetPosition());
    while (remaining > 0) {
        const UINT got = file.Read(buffer, static_cast<UINT>(std::min<ULONGLONG>(sizeof buffer, remaining)));
        if (got == 0) break;
        decoder.Decode(buffer, got, *text);
        remaining -= got;
    }
    decoder.Finish(*text);
    return text;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

int TavReaderLXS::FindStartOfData(unsigned long& headerLength, unsigned long& dataStart) {
    return FindStartOfData(headerLength, dataStart, {}, false);
}

int TavReaderLXS::FindStartOfData(unsigned long& headerLength, unsigned long& dataStart, std::string_view firstBlock,
                                  bool wholeFile) {
    unsigned long markerAt = 0;
    MarkerSearch search = MarkerSearch::NoMarker;
    // The first block decides when it holds the marker's line and the byte
    // after its line end (which tells a CR LF from a lone CR), or when it is
    // the whole file; otherwise the file is scanned from its start.
    bool decided = false;
    if (!m_decodedText && !firstBlock.empty()) {
        search = FindMarkerLineInBlock(firstBlock, m_endOfHeader.str(), markerAt, dataStart);
        decided = wholeFile || (search == MarkerSearch::Found && dataStart < firstBlock.size());
    }
    if (!decided) {
        std::unique_ptr<CScanSource> source;
        if (m_decodedText) {
            source = std::make_unique<TextScanSource>(*m_decodedText);
        } else {
            source = std::make_unique<CFileScanSrc>(&m_file);
        }
        search = FindMarkerLine(*source, m_endOfHeader.str(), markerAt, dataStart);
    }
    switch (search) {
        case MarkerSearch::NoMarker:
            if (TakeHeaderWithoutData(headerLength, dataStart)) return 1;
            ReportMissingEndOfHeader();
            return 0;
        case MarkerSearch::NoLineEnd:
            headerLength = markerAt;
            ReportFileProblem(TavLoadEvent::NoLineEndAfterMarker, "Couldn't find a newline after '" + m_endOfHeader + "'");
            return 0;
        case MarkerSearch::Found: break;
    }
    headerLength = markerAt;
    return 1;
}

std::string_view TavReaderLXS::FirstBlock() {
    if (!m_firstBlockRead) {
        // Read where it lies, leaving the file's position as it is.
        m_firstBlockSize = m_file.ReadAt(m_firstBlock, kFirstBlockBytes, 0);
        m_firstBlockRead = true;
    }
    return {m_firstBlock, m_firstBlockSize};
}

void TavReaderLXS::SetupHeader() {
    if (m_header) return;
    // The file's first block: it shows the text's encoding and mostly holds
    // the whole header, which is then located and copied without reading the
    // file again.
    std::string_view firstBlock;
    bool wholeFile = false;
    if (!m_decodedText) {
        firstBlock = FirstBlock();
        wholeFile = firstBlock.size() < kFirstBlockBytes;
        const TextStart start =
            DetectTextEncoding(firstBlock.data(), static_cast<UINT>(std::min<std::size_t>(firstBlock.size(), 4)));
        if (start.encoding != TextEncoding::Bytes) {
            if (m_binaryDataBlock) {
                ReportFileProblem(TavLoadEvent::EncodingNotRead,
                                  "The header of this file looks like UTF-16 text, which the header of a file with a "
                                  "binary data block never is; the file is not read.");
                return;
            }
            const ULONGLONG position = m_file.GetPosition();
            m_decodedText = DecodedFile(m_file, start);
            firstBlock = {};
            m_file.Seek(static_cast<LONGLONG>(position), CFile::begin);
        }
    }

    unsigned long headerLength = 0;
    if (!FindStartOfData(headerLength, m_dataStart, firstBlock, wholeFile)) return;
    // One byte more for the line feed that ends the last line of a header
    // without data, and one for the NUL.
    auto header = std::make_unique<char[]>(headerLength + 2);
    std::size_t got = 0;
    if (m_decodedText) {
        got = headerLength;
        std::memcpy(header.get(), m_decodedText->data(), got);
    } else if (headerLength <= firstBlock.size()) {
        got = headerLength;
        std::memcpy(header.get(), firstBlock.data(), got);
    } else {
        m_file.SeekToBegin();
        // A file that shrank since the scan yields a shorter header, never stale bytes.
        got = m_file.Read(header.get(), static_cast<UINT>(headerLength));
    }
    header[got] = '\0';
    // The lines before the marker and the marker's own line come before the data.
    m_dataFirstLine = static_cast<int>(std::min<std::size_t>(CountLineEnds(header.get(), got), INT_MAX - 2)) + 2;
    // The header is text up to its first NUL; say so when that cuts it short.
    const bool cut = std::strlen(header.get()) < got;
    got = std::strlen(header.get());
    // A byte-order mark before the first line is no part of the text.
    if (std::string_view(header.get(), got).starts_with(kUtf8Mark)) {
        got -= kUtf8Mark.size();
        std::memmove(header.get(), header.get() + kUtf8Mark.size(), got + 1);
    }
    EndLinesWithLineFeeds(header.get(), got);
    got = std::strlen(header.get());
    // The line reader delivers only lines that a line feed ends.
    if (m_noDataSection && got > 0 && header[got - 1] != '\n') {
        header[got] = '\n';
        header[got + 1] = '\0';
    }
    m_header = std::move(header);
    if (cut) ReportFileProblem(TavLoadEvent::NulInHeader, "The header holds a NUL byte; the header is read only up to it.");
}

void TavReaderLXS::SeekToData() { m_file.Seek(static_cast<LONGLONG>(m_dataStart), CFile::begin); }
