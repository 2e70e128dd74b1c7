// The header number parser, shared by the header and the LAS data: an optional
// sign, decimal digits and at most one point, nothing else. Stores the value and
// returns 1, or stores the null value -999.25 and returns 0.
#pragma once

#include <wellport/Export.h>

WELLPORT_API int ParseNumber(double* value, const char* text);
