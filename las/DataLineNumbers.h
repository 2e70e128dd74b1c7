// The line numbers of the data text: which line of the file a position of
// the text lies on. Positions are asked for in the order of the read, so the
// line ends are counted once over the whole text.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace wellport::detail {

class DataLineNumbers {
public:
    // text holds the data with every line ended by a LF; firstLine is the
    // file's line that it begins on.
    DataLineNumbers(const char* text, int firstLine) : m_counted(text), m_line(firstLine) {}

    // The line that the byte at lies on (INT_MAX for any beyond it): the
    // count carries on from the position asked for last, back or forth.
    int LineAt(const char* at) {
        if (at >= m_counted) {
            m_line += std::count(m_counted, at, '\n');
        } else {
            m_line -= std::count(at, m_counted, '\n');
        }
        m_counted = at;
        return static_cast<int>(std::min<std::int64_t>(m_line, INT_MAX));
    }

private:
    const char* m_counted;
    std::int64_t m_line;
};

}  // namespace wellport::detail
