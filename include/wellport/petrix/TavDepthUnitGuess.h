// TavGuessDepthUnit: the depth unit of a well whose file names none. Every
// reader that must guess it (the LAS and LBS header load, the column-text
// import) guesses here.
#pragma once

#include <wellport/Export.h>

// "M" (metres) for a step below 0.49, less the band of the library's tolerant
// comparisons (2^-23), as a half-foot step is never that short; "F" (feet)
// otherwise, a NaN included.
PETRIX_API const char* TavGuessDepthUnit(double step);
