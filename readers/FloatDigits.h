// Whether a data value's 32-bit float holds the number as it was written, and
// the number a float stands for: the shortest text that reads back as the
// float, which is what an exact save writes for it.
#pragma once

#include <string_view>

namespace wellport::detail {

// True when the value narrowed to a float comes back with the digits it was
// written with: the float lies within half a unit of the text's last decimal
// (20080725 narrows to 20080724, 1577836800.5 to 1577836800, and neither
// does; 45.6 narrows to 45.59999847 and does). value is the double the text
// was read as; a curve whose values all pass loses nothing in its floats.
bool FloatKeepsNumber(double value, std::string_view text);

// The double that the shortest fixed-point text of value reads as: 45.6f gives 45.6, not
// 45.59999847412109375.
double DoubleOfShortestFloat(float value);

}  // namespace wellport::detail
