#include "readers/LineEnds.h"

#include <cstring>

namespace wellport::detail {

void EndLinesWithLineFeeds(char* text, std::size_t length) {
    char* const end = text + length;
    for (char* cr = text; (cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr))));) {
        if (++cr == end || *cr != '\n') cr[-1] = '\n';
    }
}

}  // namespace wellport::detail
