// Numbers in fixed-point notation with 4 decimals, right-aligned in at least
// width characters (0: no minimum), exactly as printf's "%*.4f" gives them.
// Every number the writers produce goes through here.
#pragma once

#include <wellport/Export.h>

#include <cstddef>
#include <string>

// The most characters PutFixed4 writes: the largest double has 309 integer
// digits, with a sign, a point and four decimals; widths stay below this.
constexpr std::size_t kFixed4MaxChars = 320;
// The most it writes for a float widened to double, in a field of up to 45:
// 39 integer digits, a sign, a point and four decimals.
constexpr std::size_t kFloatFixed4MaxChars = 45;

// Writes value as snprintf with "%*.4f" and width would: fixed notation with
// four decimals rounded to nearest, ties to even, a '-' for every value with
// the sign bit set (so -0.0000 too), right-aligned with spaces in at least
// width characters; "nan" and "inf" as printf spells them. Returns the end of
// the text; no NUL is written. out needs room for kFixed4MaxChars characters
// (kFloatFixed4MaxChars for a float), and width must be below that.
WELLPORT_API char* PutFixed4(char* out, double value, int width);

inline void AppendFixed(std::string& text, double value, int width) {
    char buffer[kFixed4MaxChars];
    text.append(buffer, PutFixed4(buffer, value, width));
}
