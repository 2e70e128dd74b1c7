// Shapes of the lines of a LAS data section that decide how it is read before
// any sample is: comment lines, and whether every line holds a whole sample.
#pragma once

#include <cstddef>
#include <string_view>

class DataLineSplitter;

namespace wellport::detail {

// Blanks, in place, every line of the text whose first character other than a
// space is '#': a comment, which the line reader then skips like any blank
// line. The line ends stay, so line numbers do not move. Returns how many.
int BlankCommentLines(char* text, std::size_t length);

class WorkerThreads;

// The same on the workers, the text cut at line starts into a few pieces
// for each of them.
int BlankCommentLines(char* text, std::size_t length, WorkerThreads& workers);

// True when the text has a line and each of its non-blank lines splits into
// exactly `words` words: the layout of unwrapped data.
bool EveryLineHoldsWords(std::string_view text, int words, DataLineSplitter& splitter);

}  // namespace wellport::detail
