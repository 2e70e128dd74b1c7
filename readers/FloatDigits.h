// Whether a data value's 32-bit float holds the number as it was written, and
// the number a float stands for: the shortest text that reads back as the
// float, which is what an exact save writes for it.
#pragma once

#include <string_view>

namespace wellport::detail {

// True when the shortest fixed-point text of the value narrowed to a float
// (what an exact save writes for it) reads back as value, the double that
// text was read as; a curve that holds such values loses nothing in its
// float array. A plain decimal below 2^24 is decided from its digits: six or
// fewer always come back from a float, ten or more never do, and seven to
// nine do when no shorter or nearer number narrows to the same float.
bool FloatKeepsNumber(double value, std::string_view text);

// The double that the shortest fixed-point text of value reads as: 45.6f gives 45.6, not
// 45.59999847412109375.
double DoubleOfShortestFloat(float value);

}  // namespace wellport::detail
