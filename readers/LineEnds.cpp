#include "readers/LineEnds.h"

#include <cstring>

namespace wellport::detail {

void EndLinesWithLineFeeds(char* text, std::size_t length) {
    char* const end = text + length;
    for (char* cr = text; (cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr))));) {
        // The end test comes first: a final CR has no next byte to read.
        if (++cr == end || *cr != '\n') cr[-1] = '\n';
    }
}

std::size_t CountLineEnds(const char* text, std::size_t length) {
    if (length == 0) return 0;
    // Each byte against the one after it, without branches, so that the
    // compiler counts many at once; the last byte has none after it.
    std::size_t ends = 0;
    for (std::size_t i = 0; i + 1 < length; ++i) {
        ends += static_cast<std::size_t>((text[i] == '\n') | ((text[i] == '\r') & (text[i + 1] != '\n')));
    }
    return ends + static_cast<std::size_t>(text[length - 1] == '\n' || text[length - 1] == '\r');
}

}  // namespace wellport::detail
