// LineReader: scans the buffer for the next line end and copies each line's
// bytes once.
#include "textrane/LineReader.h"
#include "textrane/ColumnTextError.h"

#include <algorithm>
#include <climits>

namespace {

constexpr unsigned int kBufferSize = 64 * 1024;

}  // namespace

LineReader::LineReader(CFile& file)
    : m_file(file),
      m_buffer(std::make_unique<char[]>(kBufferSize)),
      m_position(0),
      m_filled(0),
      m_remaining(file.GetLength() - std::min(file.GetLength(), file.GetPosition())),
      m_atEnd(false),
      m_afterCR(false),
      m_lineNumber(0) {}

bool LineReader::Fill() {
    if (m_atEnd) return false;
    m_position = 0;
    const UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(kBufferSize, m_remaining));
    m_filled = wanted == 0 ? 0 : m_file.Read(m_buffer.get(), wanted);
    m_remaining -= m_filled;
    if (m_filled == 0) m_atEnd = true;
    return m_filled > 0;
}

bool LineReader::ReadLine(std::string& line) {
    line.clear();
    bool started = false;
    for (;;) {
        if (m_position == m_filled && !Fill()) break;
        // The LF of a CR LF pair belongs to the line that the CR ended.
        if (m_afterCR) {
            m_afterCR = false;
            if (m_buffer[m_position] == '\n') {
                ++m_position;
                continue;
            }
        }
        started = true;
        const char* begin = m_buffer.get() + m_position;
        const char* end = m_buffer.get() + m_filled;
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
    if (m_lineNumber == INT_MAX) throw ColumnTextError(m_lineNumber, "The file has too many lines to import.");
    ++m_lineNumber;
    return true;
}
