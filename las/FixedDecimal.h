// Fixed-point text with four decimals, the same characters as the C format
// "%*.4f" gives, without the cost of printf for every number.
#pragma once

#include <wellport/Export.h>

#include <cstddef>

// The most characters PutFixed4 writes for any double and a width of at most
// kFixed4MaxWidth: the largest double has 309 integer digits, with a sign, a
// point and four decimals.
constexpr int kFixed4MaxWidth = 64;
constexpr std::size_t kFixed4MaxChars = 320;

// Writes value as snprintf with "%*.4f" and width would (width 0: "%.4f"):
// fixed notation with four decimals rounded to nearest, ties to even, a '-'
// for every value with the sign bit set (so -0.0000 too), right-aligned with
// spaces in at least width characters; "nan" and "inf" as printf spells
// them. Returns the end of the text; no NUL is written. out needs room for
// kFixed4MaxChars characters; width must not exceed kFixed4MaxWidth.
WELLPORT_API char* PutFixed4(char* out, double value, int width);
