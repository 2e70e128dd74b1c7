// Lines of a stream over memory, found and left in place: the line reader's
// results without a copy of the line.
#pragma once

#include "readers/MemoryStream.h"

#include <istream>
#include <string_view>

namespace wellport::detail {

// TavReaderLXS::ReadLine for a stream over memory, bytes being its buffer:
// line views the text that ReadLine would store, the next non-blank line
// trimmed, and the result and the stream states are ReadLine's. The view
// lasts as long as the bytes do.
int ReadLineInPlace(std::istream& stream, MemoryStreamBuf& bytes, std::string_view& line);
// The same for bytes that hold no NUL, such as a LAS data text, which ends
// at its first: the line is not searched for one, which a data line would
// otherwise cost as much as finding its end.
int ReadNulFreeLineInPlace(std::istream& stream, MemoryStreamBuf& bytes, std::string_view& line);
// The same for text without a stream that holds no NUL (such as a C
// string's): line views the next non-blank line that a line feed ends,
// trimmed, and text what follows it; false once no such line is left, where
// ReadLineInPlace gives 0.
bool NextLineInPlace(std::string_view& text, std::string_view& line);

}  // namespace wellport::detail
