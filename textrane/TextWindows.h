// TextWindows: delivers an open file as windows of whole lines, each read at
// once (in slices on several threads, when there are any and the file is a
// regular one) into one buffer that every window reuses. A line ends at LF,
// CR LF or a lone CR, so that files from every platform's spreadsheets read
// alike; a window never parts the CR and LF of a pair, and a line longer than
// a window makes the window grow until it holds the line. A UTF-16 file is
// delivered as its UTF-8 text, and a byte-order mark at the start is skipped.
// It reads no more than the file's length when it was made, as the other
// readers do, so that a device or a file that keeps growing cannot make an
// import endless.
#pragma once

#include <wellport/platform/CFile.h>

#include "platform/TextEncoding.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ImportThreads;

class TextWindows {
public:
    // windowBytes: how much of the file a window reads at most, besides the
    // part of a line carried over from the window before.
    TextWindows(CFile& file, std::size_t windowBytes);
    TextWindows(const TextWindows&) = delete;
    TextWindows& operator=(const TextWindows&) = delete;

    // True with the next window in text, valid until the next call: whole
    // lines, each with its line end, but for the last line of the file when
    // it has none. False at the end of the file. Raises CFileException when
    // the file cannot be read.
    bool Next(std::string_view& text, ImportThreads* threads);

private:
    // Appends up to the window's worth of the file's text after the first
    // kept bytes of the buffer; false once nothing more comes.
    bool ReadMore(ImportThreads* threads);
    std::size_t ReadRaw(char* into, std::size_t bytes, ImportThreads* threads);
    void MakeRoom(std::size_t bytes);

    CFile& m_file;
    std::size_t m_windowBytes;
    bool m_positional;  // read with ReadAt: a regular file
    ULONGLONG m_offset;
    ULONGLONG m_remaining;
    bool m_started = false;
    bool m_atEnd = false;
    std::optional<Utf16Decoder> m_decoder;
    std::unique_ptr<char[]> m_raw;  // the bytes of a UTF-16 file before decoding
    std::string m_decoded;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_filled = 0;     // text in the buffer
    std::size_t m_delivered = 0;  // of it, the window last delivered
};
