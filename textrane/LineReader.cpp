// LineReader: scans the buffer for the next line end and copies each line's
// bytes once.
#include "textrane/LineReader.h"
#include "textrane/ColumnTextError.h"

#include <algorithm>
#include <climits>

namespace {

// Fill loads one chunk of text, decoded if need be, and ReadLine consumes it through the shared
// position, calling Fill again whenever the chunk is used up. A line may therefore span chunks,
// and the decoder and the CR flag carry over from one to the next.
constexpr unsigned int kBufferSize = 64 * 1024;

}  // namespace

// The inner minimum keeps the unsigned subtraction from wrapping: length 10 at position 12 leaves
// 0 bytes to read.
LineReader::LineReader(CFile& file)
    : m_file(file),
      m_buffer(std::make_unique<char[]>(kBufferSize)),
      m_text(m_buffer.get()),
      m_started(false),
      m_position(0),
      m_filled(0),
      m_remaining(file.GetLength() - std::min(file.GetLength(), file.GetPosition())),
      m_atEnd(false),
      m_afterCR(false),
      m_lineNumber(0) {}

bool LineReader::Fill() {
    m_position = 0;
    m_filled = 0;
    // A read can yield no text, for instance when it holds only the byte-order mark, so an empty
    // chunk alone does not mean the end.
    while (!m_atEnd && m_filled == 0) {
        const UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(kBufferSize, m_remaining));
        const UINT got = wanted == 0 ? 0 : m_file.Read(m_buffer.get(), wanted);
        m_remaining -= got;
        const char* bytes = m_buffer.get();
        UINT count = got;
        if (!m_started) {
            // The first read tells the encoding; its mark is no text.
            m_started = true;
            const TextStart start = DetectTextEncoding(bytes, count);
            if (start.encoding != TextEncoding::Bytes) m_decoder.emplace(start.encoding);
            bytes += start.markLength;
            count -= static_cast<UINT>(start.markLength);
        }
        if (m_decoder) {
            m_decoded.clear();
            m_decoder->Decode(bytes, count, m_decoded);
            if (got == 0) m_decoder->Finish(m_decoded);
            // Taken only after decoding, because growing the string may move its storage.
            m_text = m_decoded.data();
            m_filled = static_cast<unsigned int>(m_decoded.size());
        } else {
            m_text = bytes;
            m_filled = count;
        }
        // Anything that Finish appends is delivered before the end is declared.
        if (got == 0 && m_filled == 0) m_atEnd = true;
    }
    return m_filled > 0;
}

bool LineReader::ReadLine(std::string& line) {
    line.clear();
    bool started = false;
    for (;;) {
        if (m_position == m_filled && !Fill()) break;
        // The LF of a CR LF pair belongs to the line that the CR ended.
        if (m_afterCR) {
            // The flag outlives the call and the chunk, so a CR LF pair split between two reads
            // still ends just one line.
            m_afterCR = false;
            if (m_text[m_position] == '\n') {
                ++m_position;
                continue;
            }
        }
        // Tells an empty line from the end of the file: "a\n" gives one line, "a\n\n" gives "a"
        // and an empty one.
        started = true;
        const char* begin = m_text + m_position;
        const char* end = m_text + m_filled;
        const char* stop = begin;
        while (stop < end && *stop != '\n' && *stop != '\r') ++stop;
        line.append(begin, static_cast<std::size_t>(stop - begin));
        m_position += static_cast<unsigned int>(stop - begin);
        if (stop < end) {
            m_afterCR = *stop == '\r';
            ++m_position;
            break;
        }
    }
    if (!started) return false;
    // Tested before the increment, which would overflow the int.
    if (m_lineNumber == INT_MAX) throw ColumnTextError(m_lineNumber, "The file has too many lines to import.");
    ++m_lineNumber;
    return true;
}
