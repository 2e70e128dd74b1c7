// FieldNumber: reads the number of one field of column text.
#pragma once

#include <string_view>

enum class FieldNumber {
    Number,      // a number within the range of a 32-bit float
    NotANumber,  // anything else, the empty field included
    OutOfRange,  // written as a number, but too large or too small for a 32-bit float
};

// A number is an optional sign, decimal digits with at most one decimal point
// (at least one digit), and an optional exponent: e or E, an optional sign and
// digits. Stores the value when the result is Number.
FieldNumber ReadFieldNumber(std::string_view text, double& value);
