// LineReader: delivers an open file line by line, through a fixed buffer, and
// counts the lines. A line ends at LF, CR LF or a lone CR, so that files from
// every platform's spreadsheets read alike. A UTF-16 file is delivered as its
// UTF-8 text, and a byte-order mark at the start is skipped. It reads no more than the file's
// length when the reader was made, as the other readers do, so that a device
// or a file that keeps growing cannot make an import endless.
#pragma once

#include <wellport/platform/CFile.h>

#include "platform/TextEncoding.h"

#include <memory>
#include <optional>
#include <string>

class LineReader {
public:
    explicit LineReader(CFile& file);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True with the next line, without its line end, in line; false at the
    // end of the file. Raises CFileException when the file cannot be read and
    // ColumnTextError when the lines can no longer be counted.
    bool ReadLine(std::string& line);
    // The number of the line last delivered, counting from 1.
    int GetLineNumber() const { return m_lineNumber; }

private:
    bool Fill();

    CFile& m_file;
    // The bytes read from the file; the text served is these, or their
    // decoded UTF-8 for a UTF-16 file.
    std::unique_ptr<char[]> m_buffer;
    const char* m_text;
    bool m_started;
    std::optional<Utf16Decoder> m_decoder;
    std::string m_decoded;
    unsigned int m_position;
    unsigned int m_filled;
    ULONGLONG m_remaining;
    bool m_atEnd;
    bool m_afterCR;
    int m_lineNumber;
};
