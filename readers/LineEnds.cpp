#include "readers/LineEnds.h"

#include <cstring>

namespace wellport::detail {

void EndLinesWithLineFeeds(char* text, std::size_t length) {
    char* const end = text + length;
    for (char* cr = text; (cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr))));) {
        if (++cr == end || *cr != '\n') cr[-1] = '\n';
    }
}

std::size_t CountLineEnds(const char* text, std::size_t length) {
    std::size_t ends = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == length || text[i + 1] != '\n'))) ++ends;
    }
    return ends;
}

}  // namespace wellport::detail
