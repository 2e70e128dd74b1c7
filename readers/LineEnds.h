// Line ends as files from every platform write them: LF, CR LF and a lone CR
// (old Macintosh files), also mixed in one file.
#pragma once

#include <cstddef>

namespace wellport::detail {

// Turns every lone CR of the text into a LF, in place, so that a reader that
// ends lines at LF (trimming the CR of a CR LF pair) ends them at all three.
void EndLinesWithLineFeeds(char* text, std::size_t length);

// The number of lines that end in the text: its LFs, CR LF pairs and lone CRs.
std::size_t CountLineEnds(const char* text, std::size_t length);

}  // namespace wellport::detail
