// Numbers in fixed-point notation, right-aligned in at least width characters
// (0: no minimum): with 4 decimals exactly as printf's "%*.4f" gives them, or
// with the digits a value needs to read back as itself. Every number the
// writers produce goes through here.
#pragma once

#include <cstddef>
#include <string>

namespace wellport::detail {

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
char* PutFixed4(char* out, double value, int width);

inline void AppendFixed(std::string& text, double value, int width) {
    char buffer[kFixed4MaxChars];
    text.append(buffer, PutFixed4(buffer, value, width));
}

// The most characters the shortest fixed-point text of a double takes: the
// smallest subnormal has 323 zeros after the point before its digits.
constexpr std::size_t kShortestMaxChars = 350;
// The same for a float: 44 zeros after the point before its nine digits, or
// 39 integer digits.
constexpr std::size_t kFloatShortestMaxChars = 56;

// The shortest fixed-point text that reads back as value, a double or a float
// read as a float: 1000 gives "1000", 0.6261507f "0.6261507", 1e-5 "0.00001".
// No exponent, and a point only when there are decimals; right-aligned with
// spaces in at least width characters. value must be finite. Returns the end
// of the text; out needs room for kShortestMaxChars (kFloatShortestMaxChars)
// characters or width, whichever is more.
char* PutShortestFixed(char* out, double value, int width);
char* PutShortestFixed(char* out, float value, int width);
// The length of that text, without a width.
int ShortestFixedLength(double value);
int ShortestFixedLength(float value);

// Four decimals as PutFixed4 writes them when that text reads back as value;
// otherwise the shortest fixed-point text that does, with more decimals:
// 45.6 gives "45.6000", 45.123456789 "45.123456789". value must be finite;
// out needs room as for PutShortestFixed.
char* PutFixedAtLeast4(char* out, double value, int width);
char* PutFixedAtLeast4(char* out, float value, int width);

}  // namespace wellport::detail
