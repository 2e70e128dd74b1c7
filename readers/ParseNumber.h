// The number parsers of the header and the LAS data. Both skip leading spaces
// and tabs and then take an optional sign and decimal digits with at most one
// point, at least one digit among them, and nothing after; a value beyond the
// range of a double is no number. Each stores the value and returns 1, or
// stores the null value -999.25 and returns 0.
#pragma once

#include <string_view>

namespace wellport::detail {

// The plain decimal form only: whether a header item's value is a number,
// so that a well name such as 1E5 stays text.
int ParseNumber(double* value, const char* text);
// The decimal form, or a decimal followed by an exponent (1.5E-03, 2e5): a
// data word, and the STRT, STOP, STEP and NULL items.
int ParseNumberWithExponent(double* value, const char* text);
// ParseNumberWithExponent of a word that need not end the text it lies in,
// read in place.
int ParseWordWithExponent(double* value, std::string_view word);

}  // namespace wellport::detail
